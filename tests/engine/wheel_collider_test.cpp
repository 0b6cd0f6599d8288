/*
 * Sets a cart on four sprung wheels and compares its motion with hand-calculated physics. The base
 * fixture advances the simulation in steps; the expected speeds imply 50 steps to a second. Each
 * test lets the cart settle before it measures.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/physics.h"
#include "support/physics_fixture.h"

namespace trellis {
namespace {

// A cart of 100 kg on four wheels, 2 long and 1 wide.
class WheelTest : public PhysicsFixture {
protected:
    static constexpr float kRadius = 0.5F;
    static constexpr float kTravel = 0.3F;

    WheelTest() {
        Solid<BoxCollider>("Ground", {0, -0.5F, 0}, Vec3(400, 1, 400));
        body.object.Add<BoxCollider>(Vec3(1, 0.2F, 2));
        body.mass = 100;
        body.centerOfMass = Vec3(0, -0.6F, 0);
        // The front pair comes first, which the steering test relies on when it turns wheels 0 and
        // 1.
        for (const Vec3& at : {Vec3(-0.5F, 0, 1), Vec3(0.5F, 0, 1), Vec3(-0.5F, 0, -1), Vec3(0.5F, 0, -1)})
            wheels.push_back(&body.object.AddChild("Wheel", at).Add<WheelCollider>());
        SetAll(&WheelCollider::damper, 500);
    }

    void SetAll(float WheelCollider::*field, float value) {
        for (WheelCollider* wheel : wheels) wheel->*field = value;
    }

    Rigidbody& body = root.AddChild("Cart", {0, 1, 0}).Add<Rigidbody>();
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelTest, SinksByItsLoadAtAnyStiffnessAndNoFurtherThanItsStop) {
    for (const float spring : {2000.F, 2e6F, 0.F}) {
        SetAll(&WheelCollider::spring, spring);
        Steps(200);
        // Each wheel bears 25 kg, or 245 N: a spring of 2000 sinks 0.123, one of 2e6 hardly at
        // all, and none rests on the stop after the whole travel.
        const float sag = spring > 0 ? 25 * 9.81F / spring : kTravel;
        EXPECT_NEAR(wheels[0]->Extension(), kTravel - sag, 0.003F) << spring;
        EXPECT_NEAR(body.Position().y, kRadius + kTravel - sag, 0.003F) << spring;
    }
}

TEST_F(WheelTest, DrivesByItsTorqueUpToItsGripAndBrakesToAHalt) {
    Steps(100);
    SetAll(&WheelCollider::motorTorque, 25);
    Steps(50);
    // A torque of 25 at radius 0.5 pushes with 50 N per wheel, 200 N on 100 kg: 2 m/s after a
    // second.
    EXPECT_NEAR(body.velocity.z, 2, 0.02F);
    EXPECT_NEAR(wheels[0]->Rpm(), 2 / (2 * kPi * kRadius) * 60, 0.5F);

    SetAll(&WheelCollider::motorTorque, 1e4F);
    SetAll(&WheelCollider::grip, 0.5F);
    Steps(50);
    // Grip caps the acceleration at 0.5 g, however large the torque.
    EXPECT_NEAR(body.velocity.z, 2 + 0.5F * 9.81F, 0.1F);

    SetAll(&WheelCollider::motorTorque, 0);
    SetAll(&WheelCollider::brakeTorque, 50);
    Steps(150);
    EXPECT_NEAR(body.velocity.z, 0, 0.01F);
}

TEST_F(WheelTest, TurnsOnTheCircleOfItsSteeringUnlessItHasNoSidewaysGrip) {
    Steps(100);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 5;
    body.velocity = {0, 0, 5};
    SetAll(&WheelCollider::sidewaysStiffness, 0);
    Steps(25);
    EXPECT_NEAR(body.angularVelocity.y, 0, 1e-3F);

    SetAll(&WheelCollider::sidewaysStiffness, 1);
    Steps(25);
    // Speed over turning rate is the radius, here 2 / tan(5°), about 22.9.
    EXPECT_NEAR(glm::length(body.velocity) / body.angularVelocity.y, 2 / std::tan(5 * kDegToRad), 1.5F);
}

}  // namespace
}  // namespace trellis
