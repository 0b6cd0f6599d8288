#pragma once

#include "engine/core/color.h"
#include "games/riding/sky_flight/seagul.h"

namespace trellis::SkyFlight {

struct Plumage {
    Color body;
    Color wing;
    Color feathers;
    Color tips;
    Color beak;
    float tailLength;
    bool crest;
};

// A hidden model under the bird's `body`, about 3 units across, with an animator that beats its wings.
Object& BuildBirdModel(Seagul& bird, const Plumage& plumage);

}  // namespace trellis::SkyFlight
