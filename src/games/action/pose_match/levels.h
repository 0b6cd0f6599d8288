#pragma once

#include "frame/hud/hud_canvas.h"
#include "games/action/pose_match/pos_img.h"
#include "platform/body/body_intent.h"

namespace trellis::PoseGame {

inline constexpr ReqScores kStars{{45, 82, 118}};
inline constexpr float kCardSeconds = 3.2F;
// In world units, of which a player is about ten high. The ends of the limbs get the most room.
inline constexpr PerPoint<float> kRanges{1.1F, 1.05F, 1.05F, 1.4F, 1.4F, 1, 1, 1, 1, 1, 1, 1.1F, 1.1F};

enum class CardKind { Plain, Long, Jump };

struct Card {
    platform::BodyIntent pose;
    CardKind kind = CardKind::Plain;
    std::vector<Point> bonuses;  // A star waits at each of these points of the pose.
    std::vector<Vec2> maluses;   // World units.
};

std::vector<Card> WaveOfCards();

}  // namespace trellis::PoseGame
