/*
 * Runs the car once its rig is built. Each frame counts the tyres that touch, helps a car that
 * lies over and runs down a boost; each fixed step reads the input, pushes and turns the chassis,
 * and lets the visible car trail after it. The counts and times taken from the touch flags decide
 * when the car may drive, grip or be righted. CheckStuck and Stucked start one another, so the
 * watch goes on after a rescue.
 */
#include "games/riding/car_race/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "games/riding/car_race/game_controller_car.h"
#include "games/riding/car_race/wheel.h"
#include "platform/input.h"

namespace trellis::CarRace {
namespace {

constexpr float kDrivePerHorsepower = 400;
constexpr float kGripFactor = 140;
constexpr float kDownForce = 5000;
constexpr float kDriveAirSeconds = 0.6F;
constexpr float kGripAirSeconds = 0.3F;
constexpr float kExtraGravity = 2;
constexpr float kYawPerSpeed = 0.2F;
constexpr float kYawGain = 1.2F;
constexpr float kKeySteeringRate = 0.2F;
constexpr float kSpeedPerPitch = 25;
constexpr float kIdlePitch = 0.5F;

constexpr float kFollowShare = 0.1F;
constexpr float kFollowSharePerSpeed = 0.02F;
constexpr float kTurnFollowShare = 0.2F;

constexpr float kRoofRay = 5;
// The car's own two boxes, and the ground.
constexpr std::size_t kRoofHits = 3;
constexpr float kKeelDepth = 5;
constexpr float kKeelAfterSeconds = 5;
constexpr float kKeelBelowSpeed = 2;
constexpr float kUprightAfterSeconds = 10;
constexpr float kUnstableAfterUpright = 6;

constexpr float kBoostSeconds = 0.5F;
constexpr float kBoostPower = 1000;
constexpr float kBoostFade = 10;

constexpr float kStuckCheckSeconds = 0.5F;
constexpr float kStuckSpeed = 0.7F;
constexpr int kStuckChecks = 6;
constexpr float kFrozenSeconds = 0.5F;

float KeyAxis(const platform::Input& input, platform::Key less, platform::Key more) {
    return static_cast<float>(input[more].held) - static_cast<float>(input[less].held);
}

// Blends the direction and the length apart.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
    // The same as the cross product of the two vectors. It is zero when they are parallel or one
    // is zero; with no axis to turn about, the blend is then straight. Halfway from (1, 0, 0) to
    // (0, 0, 3) is 45 degrees round, with a length of 2.
    const Vec3 axis = glm::cross(from, to - from);
    if (Normalized(axis) == Vec3(0)) return Lerp(from, to, t);
    const float radians = std::atan2(glm::length(axis), glm::dot(from, to)) * Clamp01(t);
    return glm::angleAxis(radians, Normalized(axis)) * from *
           Lerp(1.F, glm::length(to) / glm::length(from), t);
}

}  // namespace

bool& vehicleController::TouchOf(Corner corner) {
    // Must follow the order of Corner. The pointers lead to members, so the reference outlives the
    // array.
    return *std::array{&touchLB, &touchLF, &touchRB, &touchRF}[static_cast<int>(corner)];
}

void vehicleController::OnStart() {
    inputX = inputY = xVel = zVel = 0;
}

void vehicleController::OnUpdate() {
    CountContacts();
    if (autoCorrectRot) HelpRollOver();
    if (speedboostON) RunDownBoost();
}

void vehicleController::CountContacts() {
    FtiresOnGround = touchLF + touchRF;
    BtiresOnGround = touchLB + touchRB;
    tiresOnGround = FtiresOnGround + BtiresOnGround;
    // One tyre on the ground ends the air time, but only all four end the unstable time: a car on
    // two wheels has an airTime of 0 while its unstableTime grows.
    airTime = tiresOnGround > 0 ? 0 : airTime + Time().Delta();
    unstableTime = tiresOnGround == 4 ? 0 : unstableTime + Time().Delta();
}

// A centre of mass far below the floor rolls the car back onto its wheels, as a keel does a boat.
void vehicleController::HelpRollOver() {
    const Vec3 keel(0, -kKeelDepth * object.LocalScale().y, 0);
    roofOnGround =
        GetWorld()
            .Use<Physics>()
            .RaycastAll(physicsBody->Position(), physicsBody->Up(), kRoofRay, {.ignoreTriggers = true})
            .size() >= kRoofHits;
    if (tiresOnGround == 0 && roofOnGround) rbody->centerOfMass = keel;
    if (tiresOnGround >= 3) rbody->centerOfMass = defaultCOG;
    if (unstableTime <= kKeelAfterSeconds || glm::length(rbody->velocity) >= kKeelBelowSpeed) return;
    rbody->centerOfMass = keel;
    if (unstableTime <= kUprightAfterSeconds) return;
    // Left upside down, the swaying body would wrench the chassis over again.
    for (const Handle<Object>& part : {physicsBody, suspensionBody}) part->SetRotation(kNoRotation);
    // Not 0, so the keel stays on, and a car that still isn't on four tyres is set upright again
    // after 4 more seconds rather than 10.
    unstableTime = kUnstableAfterUpright;
}

void vehicleController::hitSpeedBoost(Object& fireTrailL, Object& fireTrailR) {
    speedboostLife = kBoostSeconds;
    // Divided here and multiplied by horsepower in Drive, so the boost adds the same force
    // whatever the horsepower. At 220 it is about 4.5, which fades in under half a second once
    // speedboostLife is used up.
    speedboostStrength = kBoostPower / horsepower;
    colLB->Require<wheel>().attachFireTrail(fireTrailL);
    colRB->Require<wheel>().attachFireTrail(fireTrailR);
    if (!std::exchange(speedboostON, true)) boostChanged.Raise(true);
}

void vehicleController::RunDownBoost() {
    if (speedboostLife > 0) {
        speedboostLife -= Time().Delta();
        return;
    }
    speedboostStrength -= kBoostFade * Time().Delta();
    if (speedboostStrength > 0) return;
    speedboostON = false;
    for (const Handle<Object>& tyre : {colLB, colRB}) tyre->Require<wheel>().shrinkFireTrail = true;
    boostChanged.Raise(false);
}

void vehicleController::OnFixedUpdate() {
    ReadInput();
    if (engineSound) engineSound->pitch = zVel / kSpeedPerPitch + kIdlePitch;
    // After ReadInput, to replace the throttle: a boost drives the car even when none is given.
    if (speedboostON) inputY = speedboostStrength + 1;
    const Vec3 velocity = glm::inverse(rbody->Rotation()) * rbody->velocity;
    xVel = velocity.x;
    zVel = velocity.z;
    Drive();
    Steer();
    FollowChassis();
}

void vehicleController::ReadInput() {
    using platform::Key;
    if (!controlWithKeyborad) {
        inputY = static_cast<float>(verticalValue);
        return;
    }
    // With the default steering and a step of 0.02 s this is the smoothstep of 0.28, about 0.19 of
    // the way to the key's side in each step.
    const float share = glm::smoothstep(0.F, 1.F, steering * kKeySteeringRate * Time().Delta());
    inputX = Lerp(inputX, KeyAxis(Input(), Key::Left, Key::Right), share);
    inputY = KeyAxis(Input(), Key::Down, Key::Up);
}

void vehicleController::Drive() {
    const float dt = Time().Delta();
    // Air time is 0 while a back tyre touches, so forward drive needs any tyre down, or one within
    // the last 0.6 s. Reverse needs a back tyre.
    if (inputY > 0 ? FtiresOnGround > 0 || airTime < kDriveAirSeconds : BtiresOnGround > 0) {
        rbody->AddRelativeForce(kForward * (inputY * horsepower * kDrivePerHorsepower * dt));
    }
    if (tiresOnGround > 0 || airTime < kGripAirSeconds) {
        rbody->AddRelativeForce(Vec3(xVel * tireGrip * kGripFactor, std::abs(zVel) * kDownForce, 0) * -dt);
    } else {
        rbody->AddForce(Physics::kGravity * (rbody->mass * kExtraGravity));
    }
}

void vehicleController::Steer() {
    const float most = std::abs(zVel * kYawPerSpeed);
    // No speed, no turn. Full lock at a steering of 70 and 0.02 s gives 1.4, but at a zVel of 3
    // the limit is 0.6. In reverse the sign flips.
    const float yaw = Clamp(inputX * Time().Delta() * steering, -most, most) * (zVel < 0 ? -1.F : 1.F);
    rbody->angularVelocity.y = 0;
    rbody->MoveRotation(rbody->Rotation() * Euler(0, yaw * kYawGain, 0));
}

void vehicleController::FollowChassis() {
    const float share = kFollowShare + glm::length(rbody->velocity) * kFollowSharePerSpeed;
    const Quat rotation = Slerp(shown_->Rotation(), rbody->Rotation(), kTurnFollowShare);
    shown_->MovePosition(SlerpVector(shown_->Position(), rbody->Position(), share));
    shown_->MoveRotation(rotation);
    bodyRotation_ = Slerp(bodyRotation_, jbody->Rotation(), kTurnFollowShare);
    // bodyRotation_ is kept in world terms, so the visible car's new turn is taken out to leave
    // only the sway.
    vehicleBody->SetLocalRotation(glm::inverse(rotation) * bodyRotation_);
}

void vehicleController::OnLateUpdate() {
    wheels->SetPosition(object.Position())
        .SetRotation((wheelTiltWithBody ? *vehicleBody : object).Rotation());
}

Sequence vehicleController::CheckStuck() {
    isStuck = false;
    stuckCount = 0;
    while (stuckCount < kStuckChecks) {
        co_await Seconds(kStuckCheckSeconds);
        // Checks without throttle neither add to the count nor clear it; a check in motion clears
        // it.
        if (isStuck || verticalValue < 1) continue;
        const bool stands = std::abs(rbody->velocity.z) + std::abs(rbody->velocity.x) < kStuckSpeed;
        stuckCount = stands ? stuckCount + 1 : 0;
    }
    Run(Stucked(GameController_Car::_instance->resetPoint, GameController_Car::_instance->resetAngle));
}

Sequence vehicleController::Stucked(Vec3 pos, Vec3 angle) {
    isStuck = true;
    LogInfo("XXXXXXXXXXXXXXXXX STUCK");
    rbody->Stop();
    rbody->FreezeAll();
    lifted.Raise();
    bodyRotation_ = Euler(angle);
    // All four parts go at once, or the joint and the trailing car would be dragged over from the
    // old place.
    for (Object* part : {physicsBody.Get(), &object, wheels.Get(), suspensionBody.Get()}) {
        part->SetPosition(pos).SetRotation(bodyRotation_);
    }
    putBack.Raise();
    co_await Seconds(kFrozenSeconds);
    rbody->Unfreeze();
    Run(CheckStuck());
    SendDesignEvent("CarStuck");
}

}  // namespace trellis::CarRace
