#pragma once

#include "frame/hud/hud_canvas.h"
#include "games/riding/rocket_flight/flying_things.h"

namespace trellis::RocketFly {

inline constexpr ReqScores kStars{{18, 33, 48}};

// With these, level 1 brings eighteen coins: just enough to skip a level.
inline constexpr float kBaseSpeed = 4;
inline constexpr FromToValue kGap{4, 5};
// No height is safe for long, and no coin comes to a player who stands upright.
inline constexpr FromToValue kEnemyHeights{-2, 6};
inline constexpr FromToValue kCoinHeights{0, 5.5F};
// World units for each body-point unit of the hips: half a squat reaches the top.
inline constexpr float kHipScale = 0.008F;

// Dangers are smaller than they look, and prizes larger.
inline constexpr Vec2 kRocketReach{1.4F, 0.4F};
inline constexpr float kEnemyReach = 0.32F;
inline constexpr float kBulletReach = 0.12F;
inline constexpr float kCoinReach = 1.05F;

}  // namespace trellis::RocketFly
