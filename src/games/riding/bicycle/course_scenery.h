#pragma once

#include "games/riding/bicycle/course.h"

namespace trellis::Bicycle {

// All that is seen of the course: the road, its fences, bridges and gates, and the land round it.
void BuildCourseScenery(Object& land, const Course& course, const Level& level);

}  // namespace trellis::Bicycle
