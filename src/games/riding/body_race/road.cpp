/*
 * Keeps an endless road going with a fixed stock of parts. ManageLvl lays the first foods and adds
 * one whenever a food is eaten or left behind, while tiles leap from the back to the front.
 */
#include "games/riding/body_race/road.h"

#include "engine/physics/collider.h"
#include "games/riding/body_race/game_controller_body_race.h"
#include "games/riding/body_race/racer.h"

namespace trellis::BodyRace {
namespace {

constexpr float kFirstFoodZ = 20;
constexpr float kFarthestFoodX = 5.1F;
constexpr float kPassedBy = 5;

}  // namespace

void ManageLvl::OnStart() {
    instance = this;
    for (int i = 0; i < number_of_obstacles; ++i) MakeNewFood();
}

void ManageLvl::MakeNewFood() {
    // Counts from 0, so at a rate of 6 the foods 0, 6 and 12 are unhealthy, the very first among
    // them.
    Object& food =
        object.Instantiate(Random().Pick(generatedFoods % badFoodRate == 0 ? badFoods : goodFoods));
    food.SetPosition({Random().Range(-kFarthestFoodX, kFarthestFoodX), kRunningHeight,
                      kFirstFoodZ + foodDistance * static_cast<float>(generatedFoods)});
    ++generatedFoods;
}

void Food::OnStart() {
    player = GameController_BodyRace::_instance->player->object;
}

void Food::OnUpdate() {
    // A food already eaten this frame has had its replacement from fatfitCtr; without the second
    // test it could be replaced twice.
    if (object.Position().z - player->Position().z >= -kPassedBy || object.IsDestroyPending()) return;
    ManageLvl::instance->MakeNewFood();
    object.Destroy();
}

void Road::OnTriggerEnter(Collider& other) {
    if (other.object.tag == "Player") object.Translate(kForward * kLeap);
}

void instonetype::OnStart() {
    if (object.ChildCount() > 0) object.Child(Random().Range(0, object.ChildCount())).SetActive(true);
}

}  // namespace trellis::BodyRace
