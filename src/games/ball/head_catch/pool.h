#pragma once

#include "engine/scene/component.h"

namespace trellis::HeadBallGame {

inline constexpr float kWaterY = -0.9F;

// A swimming pool by the sea, with its toys and its bathers.
void BuildPool(Object& scene);

// The child who floats in it, and leans as `head` does, but smoothly.
void BuildSwimmer(Object& scene, Object& head);

}  // namespace trellis::HeadBallGame
