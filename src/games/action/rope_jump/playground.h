#pragma once

#include "games/action/rope_jump/levels.h"

namespace trellis::RopeJump {

// The yard round the origin, in metres, with its toys, its onlookers and the land beyond.
void BuildPlayground(Object& scene, const Level& level);

}  // namespace trellis::RopeJump
