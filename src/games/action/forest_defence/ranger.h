#pragma once

#include "games/action/forest_defence/game_controller_forest_defence.h"

namespace trellis::ForestDefenseGame {

// How far to the side the player stands for an outer lane, in body-point units.
inline constexpr float kStepPerLane = 200;

// Builds the player: a figure that copies their arms, steps into the lane before which they stand, and
// fires at their swipes.
void BuildRanger(Object& scene, GameController_ForestDefence& game);

}  // namespace trellis::ForestDefenseGame
