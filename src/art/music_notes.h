#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace trellis::art {

/// Quavers that spring out and float up: something has sounded. Used like the effects of `effects.h`.
void PlayNotes(Object& anyObject, Vec3 at, float size, Color color, int count = 3);

}  // namespace trellis::art
