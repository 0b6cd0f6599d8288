#pragma once

#include "games/ball/football/game_controller_football.h"
#include "games/ball/football/levels.h"

namespace trellis::Football {

// The ground, both goals with the net that stops the ball, the stands and the onlookers. `pitch` lies at the
// height of the grass.
void BuildPitch(Object& pitch, GameController_Football& game, const Level& level);

}  // namespace trellis::Football
