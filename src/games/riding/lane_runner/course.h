#pragma once

#include "games/riding/lane_runner/level_generator.h"
#include "games/riding/lane_runner/levels.h"

// What lies along the runner's way.
namespace trellis::Runner {

// The boardwalk and the land beside it, both endless.
void BuildBoardwalk(Object& scene, const Level& level, Object& camera);

// The generator with its templates, on a hidden object.
LevelGenerator& BuildTrack(Object& scene, Object& runner);

// A hidden object with something to steer round, to jump over and to slide under, just beyond where each
// lesson begins.
Object& BuildLessonProps(Object& scene, Object& runner);

}  // namespace trellis::Runner
