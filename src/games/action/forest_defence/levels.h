#pragma once

#include <array>

#include "art/theme.h"
#include "frame/hud/hud_canvas.h"

// The field, in metres: the player's line is at z = 0.
namespace trellis::ForestDefenseGame {

inline constexpr float kLaneWidth = 3.6F;
inline constexpr std::array kLanes{-kLaneWidth, 0.F, kLaneWidth};
inline constexpr float kLaneLength = 21;
// Six seconds from the far end to the line: time to read the arrows of a troop and beat it one by one, too
// little to try every kind on each.
inline constexpr float kEnemySpeed = 3.5F;
inline constexpr float kItemSpeed = 4.5F;
inline constexpr float kShotSpeed = 20;
// How many monsters each spawn sends down its lane, one after another, by spawn entry.
inline constexpr std::array kTroopSizes{2, 2, 3};
inline constexpr float kTroopGap = 4;

// Three stars are the whole ladder, or nearly; swiping every kind in turn falls short of them.
inline constexpr ReqScores kStars{{210, 420, 560}};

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
