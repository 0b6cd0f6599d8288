#pragma once

#include "frame/hud/hud_canvas.h"

namespace trellis::DualCar {

inline constexpr ReqScores kStars{{200, 380, 550}};

// From the middle of the picture to the middle of a road, and from there to its lanes.
inline constexpr float kRoadX = 2.05F;
inline constexpr float kLaneOffset = 0.82F;
inline constexpr float kLaneChangeSeconds = 0.3F;
// From the camera up to where obstacles are put, and down to where they are taken back.
inline constexpr float kOutOfSight = 5.6F;

inline constexpr Vec2 kCarReach{0.7F, 1};
inline constexpr float kCircleReach = 0.45F;
inline constexpr float kCubeReach = 0.28F;

}  // namespace trellis::DualCar
