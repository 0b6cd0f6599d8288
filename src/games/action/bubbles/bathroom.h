#pragma once

#include "engine/scene/object.h"

namespace trellis::PopTheBubble {

// In world units: half the height of the view, and where the player stands.
inline constexpr float kViewHalfHeight = 5.5F;
inline constexpr float kFloorY = -4.35F;

// The room behind the play, and the foam in front of it in which lost bubbles sink.
void BuildBathroom(Object& scene);

}  // namespace trellis::PopTheBubble
