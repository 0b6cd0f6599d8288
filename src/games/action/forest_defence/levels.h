#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

// The field, in metres: the player's line is at z = 0.
namespace trellis::ForestDefenseGame {

inline constexpr float kLaneWidth = 3.6F;
inline constexpr std::array kLanes{-kLaneWidth, 0.F, kLaneWidth};
inline constexpr float kLaneLength = 21;
// About seven seconds from the far end to the line: long enough to read a monster's arrow, step into its lane
// and swipe, too short for many shots at random to find it.
inline constexpr float kEnemySpeed = 3.F;
inline constexpr float kItemSpeed = 4.5F;
inline constexpr float kShotSpeed = 20;

inline constexpr ReqScores kStars{{210, 385, 560}};

// What stands for each kind of shot: the monster that it beats, and the arrow over that monster.
struct Kind {
    const char* tag;
    Color color;
    float arrowDegrees;
};

inline constexpr std::array<Kind, 3> kKinds{{
    {"Enemy1", art::kBlue, 58},
    {"Enemy2", art::kOrange, -58},
    {"Enemy3", art::kPurple, 0},
}};

}  // namespace trellis::ForestDefenseGame
