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
// The lit band. A player who jumps while a toy is on it clears the toy, though the take-off comes a slow
// person's reaction and the camera's delay later, also at the last levels' speed.
inline constexpr float kBandNear = 3.0F;
inline constexpr float kBandFar = 5.1F;

}  // namespace trellis::BallPack
