#pragma once

#include "games/action/forest_defence/game_controller_forest_defence.h"

namespace trellis::ForestDefenseGame {

// The three paths from the monsters' hollow logs to the garden, the wood round them, and their light.
void BuildGlade(Object& scene, GameController_ForestDefence& game);

}  // namespace trellis::ForestDefenseGame
