/*
 * Turns cars entering trigger zones into race progress: the collider's tag decides whether the
 * player's lap, reset point and place or an opponent's target and brake are concerned.
 */
#include "games/riding/car_race/track_triggers.h"

#include "engine/physics/collider.h"
#include "games/riding/car_race/game_controller_car.h"

namespace trellis::CarRace {

void LoopTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag != kPlayerTag) return;
    GameController_Car& race = *GameController_Car::_instance;
    // The first crossing begins lap 1; with a loopCount of 3, the fourth calls EndLoops instead.
    ++currentLoop > race.loopCount ? race.EndLoops() : lapBegun.Raise(currentLoop);
}

void MovePointTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag == kEnemyTag) other.object.Require<OppMove>().NextTarget();
    if (other.object.tag == kPlayerTag) GameController_Car::_instance->SetResetPoint(object);
}

void OppPlaceTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag != kPlayerTag) return;
    object.Parent()->Require<OppMove>().isBehindThePlayer = isFront;
    GameController_Car::_instance->CheckPlaceInRace();
}

void TurnTrigger::OnTriggerEnter(Collider& other) {
    if (other.object.tag == kEnemyTag) other.object.Require<OppMove>().ToggleBrake();
}

}  // namespace trellis::CarRace
