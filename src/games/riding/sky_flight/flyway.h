#pragma once

#include "engine/scene/object.h"
#include "games/riding/sky_flight/levels.h"

namespace trellis::SkyFlight {

// The endless land below the bird, the balloons along its way and the clouds round it.
void BuildFlyway(Object& parent, const Level& level, Object& bird);

// A ring with the zone behind it that tells when it was missed.
Template RingTemplate(Color color);

}  // namespace trellis::SkyFlight
