/*
 * Turns the player's pedalling, steering and lean into wheel torque, a steering angle and a moving
 * centre of mass, one fixed step at a time. The order within a step matters: the speed measured in
 * Resist feeds the sprint and the steering, ordinary values are written before a sprint overrides
 * them, and the crash test has the last word. OnStart records the resting springs and distances
 * that later steps return to, so colliders and models must be in place by then.
 */
#include "games/riding/bicycle/bicycle_code.h"

#include "engine/render/mesh_renderer.h"

namespace trellis::Bicycle {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kSprintGreen{0, 1, 0};

constexpr float kLegsFactor = 50;
constexpr float kFrontBrakeFactor = 30;
constexpr float kKmhPerMetreASecond = 3.6F;

constexpr float kSprintFrom = 0.9F;
constexpr float kSprintPower = 1.2F;
constexpr float kSprintAngularDrag = 20;
constexpr float kSprintSpring = 200000;
constexpr float kDeepestCrouch = 0.5F;

constexpr float kForkSpringStep = 500;
constexpr float kGripRecovery = 0.05F;
constexpr float kShiftPerMetre = 40;
constexpr float kCrashedDrag = 0.1F;
constexpr float kCrashedAngularDrag = 0.01F;

void PaintTyre(const Object& model, Color color) {
    model.Require<MeshRenderer>().GetMaterial().color = color;
}

void SetLocalY(Object& object, float y) {
    const Vec3 at = object.LocalPosition();
    object.SetLocalPosition({at.x, y, at.z});
}

bool Within(float angle, float from, float to) {
    return angle >= from && angle <= to;
}

}  // namespace

void bicycle_code::OnStart() {
    rearPend = static_cast<bool>(rearPendulumn);
    frontWheelAPD = coll_frontWheel->forceAppPointDistance;
    hub_ = controlHub::Of(*this);
    body_ = object.Require<Rigidbody>();
    body_->centerOfMass = CoM->LocalPosition();
    body_->interpolate = true;
    for (const auto& model : {meshFrontWheel, meshRearWheel}) PaintTyre(*model, kBlack);

    // Scaled in place, so OnStart must run once per bike: 1.6 becomes 80, the torque at a Vertical
    // of 1.
    LegsPower *= kLegsFactor;
    frontBrakePower *= kFrontBrakeFactor;
    normalFrontSuspSpring = static_cast<int>(coll_frontWheel->spring);
    normalRearSuspSpring = static_cast<int>(coll_rearWheel->spring);
    Object& rear = coll_rearWheel->object;
    baseDistance = coll_frontWheel->object.LocalPosition().z - rear.LocalPosition().z;
    frontWheelZ_ = meshFrontWheel->LocalPosition().z;

    SetLocalY(*meshRearWheel, meshRearWheel->LocalPosition().y - coll_rearWheel->suspensionDistance / 4);
    // With the bike builder's figures the collider drops from 0.51 to about 0.485, level with the
    // front one.
    SetLocalY(rear, rear.LocalPosition().y * 0.95F);
}

void bicycle_code::OnFixedUpdate() {
    PlaceWheel(*coll_frontWheel, *meshFrontWheel);
    PlaceWheel(*coll_rearWheel, *meshRearWheel);
    MoveSuspensionParts();
    // Repainting comes before Pedal, so the green that Sprint puts on the rear tyre goes out in
    // the first step without a sprint.
    for (const auto& model : {meshFrontWheel, meshRearWheel}) PaintTyre(*model, kBlack);
    Resist();
    Pedal();
    PumpUpFork();
    ReleaseRearBrake();
    Steer();
    ShiftMass();
    TestCrash();
}

bool bicycle_code::IsSprinting() const {
    return !crashed && hub_ && hub_->Vertical > kSprintFrom;
}

void bicycle_code::PlaceWheel(const WheelCollider& wheel, Object& model) const {
    const float hubY = wheel.object.LocalPosition().y - wheel.Extension();
    SetLocalY(model, hubY - model.Parent()->LocalPosition().y);
    model.Rotate({wheel.Rpm() / 60 * 360 * Clock::kFixedStep, 0, 0});
}

void bicycle_code::MoveSuspensionParts() {
    // The builder's mount leaves the hub 0.08 above its parent at rest, which gives 0 degrees; a
    // rise of 0.01 swings the arm by 1 degree.
    if (rearPend) rearPendulumn->SetLocalEuler({meshRearWheel->LocalPosition().y * 100 - 8, 0, 0});
    const Vec3 hub = meshFrontWheel->LocalPosition();
    // At rest the hub is 0.25 below the handlebar, so forkY is -0.4 and the wheel keeps its
    // starting depth; 0.05 higher, it sits 0.01 further back.
    const float forkY = hub.y - 0.15F;
    SetLocalY(*suspensionFront_down, forkY);
    // The fork is raked, so the wheel goes back as it comes up.
    meshFrontWheel->SetLocalPosition({hub.x, hub.y, frontWheelZ_ - (forkY + 0.4F) / 5});
}

void bicycle_code::Resist() {
    const float speed = glm::length(body_->velocity);
    if (!crashed) {
        body_->drag = speed / 210 * airRes;
        body_->angularDrag = 7 + speed / 20;
    }
    bikeSpeed = std::nearbyint(speed * kKmhPerMetreASecond * 10) / 10;
    coll_frontWheel->forceAppPointDistance = std::max(frontWheelAPD - bikeSpeed / 1000, 0.001F);
}

void bicycle_code::Pedal() {
    // Undoes the stiff spring of the last sprint, even on a crashed bike.
    coll_rearWheel->spring = static_cast<float>(normalRearSuspSpring);
    if (crashed) return;
    coll_frontWheel->brakeTorque = 0;
    coll_rearWheel->motorTorque = LegsPower * std::max(hub_->Vertical, 0.F);
    MoveCoM({CoM->LocalPosition().x, normalCoM, tmpMassShift});
    if (IsSprinting()) Sprint();
}

// The weight goes back over the driven wheel, and lower the faster and steeper the ride.
void bicycle_code::Sprint() {
    coll_rearWheel->motorTorque = LegsPower * kSprintPower;
    PaintTyre(*meshRearWheel, kSprintGreen);
    body_->angularDrag = kSprintAngularDrag;

    const float pitch = std::abs(DeltaAngle(0, object.LocalEuler().x));
    const float lift = pitch < 70 ? std::min(pitch / 30, kDeepestCrouch) : 0;
    const float crouch = bikeSpeed / 300 + lift > kDeepestCrouch ? kDeepestCrouch : bikeSpeed / 300;
    // With the wheels 1.38 apart and no mass shift, the height is about -0.5 less the crouch, and
    // the centre lies about 0.39 behind the bike's origin.
    MoveCoM({CoM->LocalPosition().x, baseDistance / 2.8F - 0.995F - crouch,
             tmpMassShift - 1.38F + baseDistance / 1.4F});
    coll_rearWheel->spring = kSprintSpring;
}

void bicycle_code::PumpUpFork() {
    float& spring = coll_frontWheel->spring;
    // The first step empties the spring; at 500 a step, one of 13000 is back after 26 steps, so
    // the front rises gradually.
    if (std::exchange(forgeBlocked, false)) spring = 0;
    if (spring < static_cast<float>(normalFrontSuspSpring)) spring += kForkSpringStep;
}

void bicycle_code::ReleaseRearBrake() {
    coll_rearWheel->brakeTorque = 0;
    stiffPowerGain = MoveTowards(stiffPowerGain, 0, kGripRecovery);
    coll_frontWheel->sidewaysStiffness = coll_rearWheel->sidewaysStiffness = 1 - stiffPowerGain;
}

void bicycle_code::Steer() {
    tempMaxWheelAngle = wheelbarRestrictCurve.Evaluate(bikeSpeed);
    coll_frontWheel->steerAngle = crashed ? 0 : tempMaxWheelAngle * hub_->Horizontal;
    steeringWheel->SetLocalEuler({0, coll_frontWheel->steerAngle, 0});
}

void bicycle_code::ShiftMass() {
    const Vec3 at = CoM->LocalPosition();
    if (hub_->HorizontalMassShift != 0 || hub_->Vertical <= 0)
        MoveCoM({hub_->HorizontalMassShift / kShiftPerMetre, at.y, at.z});
    if (hub_->Vertical <= kSprintFrom) tmpMassShift = 0;
}

void bicycle_code::TestCrash() {
    const Vec3 angles = object.LocalEuler();
    // Once crashed, the bike skips the angle test, and the values below are written again in each
    // step, over what the other methods set. With bounds of 52 and 308, a roll of 60 or of 300 is
    // a crash.
    if (!crashed && !Within(angles.z, crashAngle01, crashAngle02) &&
        !Within(angles.x, crashAngle03, crashAngle04)) {
        return;
    }
    body_->drag = kCrashedDrag;
    body_->angularDrag = kCrashedAngularDrag;
    MoveCoM({0, CoMWhenCrahsed, 0});
    coll_rearWheel->motorTorque = 0;
    if (!std::exchange(crashed, true)) fell.Raise();
}

// The other methods read the CoM object back as the current centre, so it and the body have to
// move together.
void bicycle_code::MoveCoM(Vec3 position) {
    CoM->SetLocalPosition(position);
    body_->centerOfMass = position;
}

void rear_suspensionAmmo::OnUpdate() {
    object.LookAt(target->Position(), object.Parent()->Up());
    // The x of a rotation quaternion is the sine of half the angle: an arm raised by 1 degree
    // gives about 0.0087 and a scale of 0.456, against 0.5 at rest.
    ammoSpring->SetLocalScale({1, 0.5F - 5 * pendulumAngle->LocalRotation().x, 1});
}

}  // namespace trellis::Bicycle
