#pragma once

#include "bake/score.h"
#include "bake/signal.h"

namespace trellis::bake {

// Plays a sweep from time 0, at no particular level. The same seed gives the same noise.
Signal Synthesise(const Sweep& sweep, unsigned seed);

}  // namespace trellis::bake
