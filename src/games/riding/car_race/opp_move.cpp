/*
 * Drives a computer's car from waypoint to waypoint. OnFixedUpdate steers towards currentTarget
 * but never checks for arrival, so NextTarget has to be called from outside to move on.
 */
#include "games/riding/car_race/opp_move.h"

namespace trellis::CarRace {
namespace {

constexpr float kLeastOffset = 1;
constexpr float kMostOffset = 5.9F;
constexpr float kSpinDegreesPerUnit = 100;

}  // namespace

void OppMove::OnStart() {
    targetID = 0;
    SetCurrentTarget();
    speed = 0;
    speedMulti = 1;
}

void OppMove::SetCurrentTarget() {
    const float offset = Random().Range(kLeastOffset, kMostOffset) * (oppID == 1 ? -1.F : 1.F);
    const Object& waypoint = movePoints->Child(targetID);
    currentTarget = waypoint.Position() + waypoint.Right() * offset;
}

void OppMove::NextTarget() {
    targetID = (targetID + 1) % movePoints->ChildCount();
    SetCurrentTarget();
}

void OppMove::OnFixedUpdate() {
    const float dt = Time().Delta();
    // Covers only the share dt of the remaining angle: 2 percent in a step of 0.02 seconds. This
    // is why tight bends carry a fast car wide.
    const Quat rotation = Slerp(body_.Rotation(), LookRotation(currentTarget - body_.Position()), dt);
    if (isBraking) {
        // Brakes only at the normal multiplier, and stops slowing at about minSpeed.
        if (speedMulti == 1 && speed > minSpeed) speed -= brake * dt;
    } else if (speed < maxSpeed) {
        speed += acceleration * dt;
    }
    body_.MoveRotation(rotation);
    body_.MovePosition(body_.Position() + rotation * kForward * (speed * speedMulti * dt));
    for (const Handle<Object>& model : wheels) model->Rotate({speed * kSpinDegreesPerUnit * dt, 0, 0});
}

}  // namespace trellis::CarRace
