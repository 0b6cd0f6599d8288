#pragma once

#include "games/action/circular_dodge/game_controller_circular_dodge.h"
#include "games/action/circular_dodge/menu.h"

// The parts of the scene.
namespace trellis::CircularDodge {

class PlayerManager;

// The effect sources that follow the sound manager's own two.
enum ExtraEffect { kTurnEffect = 2, kStarEffect, kGemEffect, kMineEffect };

// The planet, its orbit with the five stops, and the moon that the player swings round it.
PlayerManager& BuildOrbit(Object& scene, GameController_CircularDodge& game);
void BuildObstacles(Object& scene, GameController_CircularDodge& game);
void BuildGem(Object& scene, GameController_CircularDodge& game, PlayerManager& player);
// The counter, and the start, game-over, settings and exit panels.
void BuildPanels(Object& scene, GameController_CircularDodge& game, MenuController& menu);

}  // namespace trellis::CircularDodge
