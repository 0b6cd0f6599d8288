#pragma once

#include "engine/core/math.h"

namespace trellis {

// Gives the tracking module this pose relative to the HUD's parent and keeps it across scene loads again.
// It is one step, so a scene that is unloaded at any moment cannot take the module with it.
void HandBackModule(Vec3 localPosition = Vec3(0), Vec3 localEuler = Vec3(0));

}  // namespace trellis
