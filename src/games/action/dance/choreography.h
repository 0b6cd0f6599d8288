#pragma once

#include <vector>

#include "engine/animation/clip.h"

namespace trellis::DancePose {

// The clips of a level from 0, for the toy figure: loops of held steps for dancing, or single postures
// that are reached half-way for yoga. The arms stay flat to the camera, as the player's are seen.
std::vector<AnimationClip> ClipsFor(int level);

}  // namespace trellis::DancePose
