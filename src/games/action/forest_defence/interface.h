#pragma once

#include "games/action/forest_defence/game_controller_forest_defence.h"

namespace trellis {
class HudCanvas;
}

namespace trellis::ForestDefenseGame {

// The counter with its bar, the banner, the tips and the pause panel.
void BuildInterface(GameController_ForestDefence& game, HudCanvas& hud);

}  // namespace trellis::ForestDefenseGame
