#pragma once

#include "engine/core/color.h"
#include "games/riding/bicycle/bicycle_code.h"

namespace trellis::Bicycle {

// The bike with its rider, standing at the parent's origin and facing +z.
bicycle_code& BuildBike(Object& parent, Color paint);

}  // namespace trellis::Bicycle
