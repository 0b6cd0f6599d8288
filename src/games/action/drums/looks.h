#pragma once

#include "games/action/drums/game_controller_drums.h"
#include "games/action/drums/levels.h"

namespace trellis::DrumsGame {

// Gives a drum its model, its stand, its light, its strike animation and its effects.
void DressDrum(Drum& drum, const DrumSpot& spot);

// The stage, its lights and the dancers, all of which answer the game's drums.
void BuildStage(Object& scene, GameController_Drums& game);

}  // namespace trellis::DrumsGame
