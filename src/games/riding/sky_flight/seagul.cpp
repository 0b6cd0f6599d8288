/*
 * Moves, turns and banks the bird in each frame by the values that the controller has set.
 */
#include "games/riding/sky_flight/seagul.h"

#include "engine/animation/animator.h"

namespace trellis::SkyFlight {
namespace {

constexpr float kBodyPitch = -7.4F;

}  // namespace

void Seagul::OnUpdate() {
    object.Translate(kForward * moveSpeed * Time().Delta());
    anim->speed = animSpeed;
    // A bank of 20 degrees turns the bird by 10 degrees a second.
    rotateSpeed = bodyAngle * kTurnRate * Time().Delta();
    // Pitch and roll stay zero here, which keeps the flight level; they go to the body instead.
    object.SetLocalEuler({0, object.LocalEuler().y + rotateSpeed, 0});
    body->SetLocalEuler({kBodyPitch, 0, -bodyAngle});
}

}  // namespace trellis::SkyFlight
