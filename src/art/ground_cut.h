#pragma once

#include "engine/scene/component.h"

namespace trellis::art {

/// Cuts a rectangle out of the level ground of a landscape, where the game lays a floor of its own: drawing
/// in software pays for hidden pixels too. `centre` and `size` are x and z in the space of the landscape's
/// parent.
void CutGround(Object& landscape, Vec2 centre, Vec2 size);

}  // namespace trellis::art
