#pragma once

#include "art/figure/figure.h"
#include "games/riding/car_race/circuit.h"
#include "games/riding/car_race/game_controller_car.h"

namespace trellis {
class HudCanvas;
}

namespace trellis::CarRace {

// The steering wheel with its two hands, and a map of the race, drawn over the scene.
void BuildDashboard(GameController_Car& race, const Circuit& circuit);
// The place, the lap and the hints.
void BuildReadouts(GameController_Car& race, HudCanvas& hud, const Circuit& circuit, LoopTrigger& lapLine);
// The chase camera, and the sounds, sparks and driver's moves that answer the player's car.
void BuildRaceShow(GameController_Car& race, art::Figure& driver);

}  // namespace trellis::CarRace
