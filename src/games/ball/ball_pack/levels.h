#pragma once

#include <array>

#include "frame/hud/hud_canvas.h"

namespace trellis::BallPack {

inline constexpr ReqScores kStars{{240, 440, 640}};

// Leaves time to land, also when a skipped level brings one obstacle 0.4 seconds sooner.
inline constexpr float kSecondsBetweenObstacles = 2.2F;
inline constexpr float kLaneLength = 15;
inline constexpr std::array kLaneX{-2.85F, -0.95F, 0.95F, 2.85F};
inline constexpr float kBallRadius = 0.66F;
// A player who takes off while an obstacle is between these z clears it, the camera's delay included.
inline constexpr float kBandNear = 2.2F;
inline constexpr float kBandFar = 4.7F;

}  // namespace trellis::BallPack
