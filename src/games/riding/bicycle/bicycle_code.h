#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "games/riding/bicycle/control_hub.h"

namespace trellis::Bicycle {

// Rides the rigid body of its object on two wheel colliders. Its centre of mass hangs below the ground, so
// the bike rights itself and leans into a bend like a pendulum, until a crash lifts the centre and lets it
// fall. Lengths are metres from the ground between the wheels.
class bicycle_code : public Component {
public:
    void OnStart() override;
    void OnFixedUpdate() override;

    bool IsSprinting() const;

    Handle<WheelCollider> coll_frontWheel;
    Handle<WheelCollider> coll_rearWheel;
    // Each is a grandchild of the bike; its first material is the tyre's. The front one's parent is the
    // handlebar.
    Handle<Object> meshFrontWheel;
    Handle<Object> meshRearWheel;
    Handle<Object> rearPendulumn;  // Optional.
    Handle<Object> steeringWheel;
    Handle<Object> suspensionFront_down;

    Handle<Object> CoM;
    float normalCoM = 0;
    float CoMWhenCrahsed = 0;
    // The bike has crashed once its roll lies between the first two, or its pitch between the others.
    float crashAngle01 = 0;
    float crashAngle02 = 0;
    float crashAngle03 = 0;
    float crashAngle04 = 0;

    float LegsPower = 0;
    float frontBrakePower = 0;
    float airRes = 0;
    // The front wheel's degrees at full steering, by km/h.
    AnimationCurve wheelbarRestrictCurve{{0, 20}, {100, 1}};

    float bikeSpeed = 0;  // km/h, to one decimal.
    bool crashed = false;
    Event<> fell;

private:
    void PlaceWheel(const WheelCollider& wheel, Object& model) const;
    void MoveSuspensionParts();
    void Resist();
    void Pedal();
    void Sprint();
    void PumpUpFork();
    void ReleaseRearBrake();
    void Steer();
    void ShiftMass();
    void TestCrash();
    void MoveCoM(Vec3 position);

    Handle<Rigidbody> body_;
    Handle<controlHub> hub_;
    float frontWheelZ_ = 0;

    float baseDistance = 0;
    float frontWheelAPD = 0;
    int normalFrontSuspSpring = 0;
    int normalRearSuspSpring = 0;
    float tempMaxWheelAngle = 0;
    float tmpMassShift = 0;
    float stiffPowerGain = 0;
    bool forgeBlocked = true;
    bool rearPend = false;
};

// Keeps its object pointing at the shock absorber's other end, and squeezes the spring with the swing arm.
class rear_suspensionAmmo : public Component {
public:
    void OnUpdate() override;

    Handle<Object> target;
    Handle<Object> ammoSpring;
    Handle<Object> pendulumAngle;
};

}  // namespace trellis::Bicycle
