#include "engine/physics/character_joint.h"

#include "engine/physics/physics.h"
#include "support/physics_fixture.h"

namespace trellis {
namespace {

class Joint : public PhysicsFixture {
protected:
    Rigidbody& Box(std::string name) {
        auto& body = Solid<BoxCollider>(std::move(name), {0, 5, 0}).object.Add<Rigidbody>();
        body.useGravity = false;
        body.angularDrag = 8;
        return body;
    }

    // The degrees at which the arm settles under a steady torque.
    float TurnUnder(Vec3 torque) {
        for (int i = 0; i < 300; ++i) {
            arm.AddTorque(torque);
            Steps(1);
        }
        return DeltaAngle(0, glm::dot(EulerAngles(arm.Rotation()), glm::abs(Normalized(torque))));
    }

    Rigidbody& base = Box("Base");
    Rigidbody& arm = Box("Arm");
    CharacterJoint& joint = arm.object.Add<CharacterJoint>(base);
};

TEST_F(Joint, StopsAtHardLimitsAndGivesAtSprungOnes) {
    base.FreezeAll();
    joint.lowTwistLimit = {-10};
    joint.highTwistLimit = {30};
    EXPECT_NEAR(TurnUnder({2, 0, 0}), 30, 0.5F);
    EXPECT_NEAR(TurnUnder({-2, 0, 0}), -10, 0.5F);
    joint.twistLimitSpring = {.spring = 20, .damper = 1};
    EXPECT_NEAR(TurnUnder({2, 0, 0}), 30 + 0.1F * kRadToDeg, 1.5F);
}

TEST_F(Joint, HoldsWhileACentreOfMassMovesAndOutlivesEitherBody) {
    base.velocity = {11, 0, 0};
    Steps(10);
    base.centerOfMass = Vec3(0, -5, 0);
    Steps(10);
    EXPECT_GT(arm.Position().x, 1.5F);
    EXPECT_LT(glm::distance(arm.Position(), base.Position()), 0.02F);

    base.SetEnabled(false);
    Steps(1);
    base.SetEnabled(true);
    Steps(30);
    EXPECT_LT(glm::distance(arm.Position(), base.Position()), 0.05F);
    base.object.Destroy();
    Steps(3);
}

}  // namespace
}  // namespace trellis
