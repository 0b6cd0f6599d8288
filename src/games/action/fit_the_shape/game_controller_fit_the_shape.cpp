/*
 * Wakes the player and the first walls when play begins, and raises the speed that later walls and
 * gems copy, by 0.5 a step from 10.
 */
#include "games/action/fit_the_shape/game_controller_fit_the_shape.h"

#include "games/action/fit_the_shape/obstacle.h"
#include "games/action/fit_the_shape/player_logic.h"

namespace trellis::ShiftTheShape {
namespace {

constexpr float kSpeedPerLevel = 0.5F;

}  // namespace

void GameController_FitTheShape::GameStart() {
    for (const Handle<Object>& wall : obstacles) wall->Require<Obstacle>().SetEnabled(true);
    player->Require<PlayerLogic>().SetEnabled(true);
}

void GameController_FitTheShape::DifficultyStep() {
    _obstacleSpeed += kSpeedPerLevel;
}

}  // namespace trellis::ShiftTheShape
