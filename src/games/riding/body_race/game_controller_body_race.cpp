/*
 * Ties the ladder's start, steps and stop to the racer and the foods.
 */
#include "games/riding/body_race/game_controller_body_race.h"

#include "games/riding/body_race/racer.h"
#include "games/riding/body_race/road.h"

namespace trellis::BodyRace {
namespace {

constexpr int kLowestBadFoodRate = 2;
constexpr float kFoodDistancePerLevel = 0.4F;

}  // namespace

void GameController_BodyRace::StartGame() {
    LevelLadder::StartGame();
    player->StartRun();
}

void GameController_BodyRace::DifficultyStep() {
    ManageLvl& foods = *ManageLvl::instance;
    // Unhealthy foods go from one in six to one in two over four steps. The floor also keeps the
    // rate, a divisor in MakeNewFood, away from 0.
    if (foods.badFoodRate > kLowestBadFoodRate) --foods.badFoodRate;
    foods.foodDistance += kFoodDistancePerLevel;
}

void GameController_BodyRace::OnLadderStopped() {
    player->gamerun = false;
}

}  // namespace trellis::BodyRace
