#pragma once

#include "games/action/shooting_gallery/game_controller_shooter.h"
#include "games/action/shooting_gallery/levels.h"

namespace trellis::Shooter {

// Builds the level's targets, hidden, and gives the controller its galleries, sets and requirements.
void BuildGalleries(Object& scene, GameController_Shooter& game, const Level& level, bool inSets);

}  // namespace trellis::Shooter
