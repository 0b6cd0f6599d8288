/*
 * Animates the rider from the control hub's input and the bike's speed. pedalControls turns the
 * crank in fixed steps and sways the body with each stroke; biker_logic, each frame, follows the
 * rocking joint, eases the lean values into the animator, aims the gaze and sets the feet. Both
 * find the hub and bike in OnStart, and use them unchecked afterwards.
 */
#include "games/riding/bicycle/rider.h"

namespace trellis::Bicycle {
namespace {

constexpr float kCrankDegreesPerKmh = 0.25F;
constexpr float kFullEnergy = 10;
constexpr float kEnergyGain = 0.01F;
constexpr float kEnergyLoss = 0.1F;
constexpr float kSwayLimit = 0.1F;
constexpr float kSwayDegreesPerMetre = 200;

constexpr float kSteerLeanRate = 8;
constexpr float kShiftLeanRate = 6;
constexpr float kTuckRate = 3;
constexpr float kSitUpRate = 2;
constexpr float kFootDownKmh = 5;
constexpr float kUprightRoll = 15;
constexpr float kUprightPitch = 10;

}  // namespace

void pedalControls::OnStart() {
    hub_ = controlHub::Of(*this);
    bike_ = object.GetInParents<bicycle_code>();
}

void pedalControls::OnFixedUpdate() {
    if (hub_->Vertical > 0) {
        Turn(bike_->bikeSpeed);
        // About a thousand steps of pedalling fill this up, and a hundred of coasting drain it.
        energy = std::min(energy + kEnergyGain, kFullEnergy);
        const Vec3 centre = CoM->LocalPosition();
        if (std::abs(centre.x) < kSwayLimit) veloMan->SetLocalEuler({0, 0, centre.x * kSwayDegreesPerMetre});
        // The crank's quaternion x runs from 0 to 1 in size, so this stays within 0.02 either way.
        // The next step turns it into a sway of up to 4 degrees.
        CoM->SetLocalPosition({std::abs(object.LocalRotation().x) / 25 - 0.02F, centre.y, centre.z});
    } else if (energy > 0) {
        // As the energy drains the crank slows: at 20 km/h with 8 left, it turns as if at 18. At 0
        // it rests.
        Turn(bike_->bikeSpeed - (kFullEnergy - energy));
        energy = std::max(energy - kEnergyLoss, 0.F);
    }
    const Vec3 seat = veloMan->LocalPosition();
    veloMan->SetLocalPosition({hub_->Horizontal / 10, seat.y, seat.z});
}

void pedalControls::Turn(float kmh) {
    const Vec3 turn{kmh * kCrankDegreesPerKmh, 0, 0};
    object.Rotate(turn);
    pedalRight->Rotate(turn);
    pedalLeft->Rotate(-turn);
}

void biker_logic::OnStart() {
    hub_ = controlHub::Of(*this);
    bike_ = object.GetInParents<bicycle_code>();
}

void biker_logic::OnUpdate() {
    const Vec3 joint = fakeCharPhysJoint->LocalEuler();
    object.SetLocalEuler({joint.x, joint.y, object.LocalEuler().z});
    Lean(Time().Delta());
    Look();
    PlaceFeet();
    if (bike_->crashed) LogInfo("XXXXXXXXXXXXXXXXXXXXXXXXX");
}

void biker_logic::Lean(float dt) {
    if (hub_->Horizontal != 0)
        bikerLeanAngle = MoveTowards(bikerLeanAngle, hub_->Horizontal, kSteerLeanRate * dt);
    // This pull acts in every frame, even while steering. With full steering, no shift and 0.02
    // seconds a frame, the lean gains 0.16 and loses 0.12 until it settles at 0.88.
    bikerLeanAngle =
        Clamp(MoveTowards(bikerLeanAngle, hub_->HorizontalMassShift, kShiftLeanRate * dt), -1, 1);
    const float rate = hub_->Vertical > 0 ? kTuckRate : kSitUpRate;
    bikerMoveAlong = Clamp(MoveTowards(bikerMoveAlong, hub_->Vertical, rate * dt), -1, 1);
    anim->SetFloat("lean", bikerLeanAngle);
    anim->SetFloat("moveAlong", bikerMoveAlong);
}

void biker_logic::Look() {
    const bool drawn = poi01 && poi01->IsActiveInHierarchy() &&
                       glm::distance(poi01->Position(), object.Position()) < distanceToPoi;
    lookPoint->SetPosition((drawn ? poi01 : camPoint)->Position());
}

void biker_logic::PlaceFeet() {
    const Vec3 angles = bike_->object.LocalEuler();
    if (bike_->bikeSpeed > kFootDownKmh) {
        anim->SetFloat("reverseSpeed", 0);
        anim->SetLayerWeight(kStandingLayer, 0);
        anim->SetLayerWeight(kReverseLayer, 0);
        anim->speed = 1;
        leftFoot->weight = rightFoot->weight = rightFoot->rotationWeight = 1;
    } else if (std::abs(DeltaAngle(0, angles.z)) <= kUprightRoll &&
               std::abs(DeltaAngle(0, angles.x)) <= kUprightPitch) {
        // Fades in as the bike slows, 0.6 at 2 km/h. A slow bike tipped further than the limits
        // skips both branches and keeps its earlier weights.
        anim->SetLayerWeight(kStandingLayer, 1 - bike_->bikeSpeed / kFootDownKmh);
        rightFoot->weight = rightFoot->rotationWeight = 0;
    }
}

}  // namespace trellis::Bicycle
