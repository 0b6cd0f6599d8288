#pragma once

#include "engine/scene/component.h"

namespace trellis::Squash {

inline constexpr float kHalfWidth = 16;
inline constexpr float kBallRadius = 0.8F;

// An open-air show court: its floor, the walls that the ball bounces off, the stands and the city.
void BuildCourt(Object& court);

}  // namespace trellis::Squash
