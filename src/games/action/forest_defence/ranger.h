#pragma once

#include "games/action/forest_defence/game_controller_forest_defence.h"

namespace trellis::ForestDefenseGame {

// How far to the side the player stands for an outer lane, in body-point units.
inline constexpr float kStepPerLane = 200;
// Time enough to read the next arrow and swipe, but so long that swiping every kind in turn at a troop
// lets most of it through.
inline constexpr float kShootSeconds = 1.2F;

// Builds the player: a figure that copies their arms, steps into the lane before which they stand, and
// fires at their swipes.
void BuildRanger(Object& scene, GameController_ForestDefence& game);

}  // namespace trellis::ForestDefenseGame
