#include "support/physics_fixture.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Physics2DTest : public PhysicsFixture {
protected:
    Rigidbody2D& Bubble(Vec3 position) {
        return Solid<CircleCollider2D>("Bubble", position).object.Add<Rigidbody2D>();
    }

    Physics2D& physics = world.Use<Physics2D>();
};

TEST_F(Physics2DTest, ForcesAndGravityMoveABodyInItsPlane) {
    Rigidbody2D& bubble = Bubble({0, 0, 3});
    bubble.object.SetLocalEuler({0, 0, 90});
    bubble.gravityScale = 0.5F;
    bubble.mass = 2;
    bubble.angularDrag = 0;
    bubble.AddRelativeForce({0, 100});
    bubble.AddTorque(0.25F, ForceMode::Impulse);
    Steps(50);
    EXPECT_THAT(bubble.velocity, IsNear(Vec2(-1, -4.905F), 1e-3));
    EXPECT_NEAR(bubble.object.LocalEuler().z, 90 + 0.98F * kRadToDeg, 0.1F);
    EXPECT_EQ(bubble.object.Position().z, 3);
    bubble.FreezeAll();
    const Vec2 position = bubble.Position();
    Steps(5);
    EXPECT_EQ(bubble.Position(), position);
}

TEST_F(Physics2DTest, AFastBodyBouncesOffAThinFloor) {
    Solid<BoxCollider2D>("Floor", {}, Vec2(20, 0.05F)).material = Bouncy(0.5F);
    Rigidbody2D& bubble = Bubble({0, 4.3F, 0});
    auto& log = bubble.object.Add<ContactLog2D>();
    bubble.gravityScale = 0;
    bubble.velocity = {3, -90};
    Steps(8);
    EXPECT_THAT(bubble.velocity, IsNear(Vec2(3, 45), 0.01));
    ASSERT_THAT(log.lines, ElementsAre("hit Floor", "leave Floor"));
    EXPECT_THAT(log.hits[0].impulse, IsNear(Vec2(0, 135), 0.1));
    EXPECT_THAT(log.hits[0].relativeVelocity, IsNear(Vec2(-3, 90), 0.1));
}

TEST_F(Physics2DTest, AFootKicksABubbleThatShrinksOnTheWay) {
    Object& foot = Solid<BoxCollider2D>("Foot", {0, -2, 0}).object;
    auto& log = foot.Add<ContactLog2D>();
    Rigidbody2D& bubble = Bubble({});
    for (int i = 0; i < 20; ++i) {
        foot.Translate({0, 5 * kStep, 0});
        Steps(1);
    }
    EXPECT_NEAR(bubble.velocity.y, 5, 0.1F);
    bubble.object.SetLocalScale(0.5F);
    Pass(3);
    EXPECT_NEAR(bubble.Position().y, 0.75F, 0.03F);
    EXPECT_THAT(log.lines, ElementsAre("hit Bubble", "leave Bubble", "hit Bubble"));
}

TEST_F(Physics2DTest, AButtonInCanvasUnitsMeetsOnlyTheInterfaceLayer) {
    Object& button = Trigger<BoxCollider2D>("Button", {300, 0, 0}, Vec2(400, 200)).object;
    auto& log = button.Add<ContactLog2D>();
    Object& hand = Trigger<CircleCollider2D>("Hand", {-700, 0, 0}, 30.F).object;
    button.layer = hand.layer = kInterfaceLayer;
    Trigger<CircleCollider2D>("Prop", {300, 0, 0});
    button.SetLocalScale(0);
    Steps(1);
    hand.SetPosition({80, 90, 0});
    Steps(1);
    EXPECT_THAT(log.lines, IsEmpty());
    button.SetLocalScale(1);
    Steps(3);
    hand.SetPosition({60, 90, 0});
    Steps(1);
    EXPECT_THAT(log.lines, ElementsAre("enter Hand", "exit Hand"));
    EXPECT_EQ(log.stays, 2);
}

TEST_F(Physics2DTest, QueriesFollowAConcaveMirroredOutlineFrontFirst) {
    const std::vector<Vec2> corner{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
    Collider2D& back = Solid<CircleCollider2D>("Back", {-2.5F, 0.5F, 5});
    Collider2D& front = Solid<PolygonCollider2D>("Front", {}, corner);
    front.object.SetLocalScale({-1, 1, 1});
    Steps(1);
    EXPECT_THAT(physics.OverlapCircle({-2.5F, 0.5F}, 0.1F), ElementsAre(&front, &back));
    EXPECT_EQ(physics.OverlapPoint({-0.5F, 2.5F}), &front);
    EXPECT_EQ(physics.OverlapPoint({-1.5F, 1.5F}), nullptr);
    const auto hit = physics.Raycast({-1.5F, 9}, {0, -1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec2(-1.5F, 1), 1e-3));
    EXPECT_THAT(hit->normal, IsNear(Vec2(0, 1), 1e-3));
}

}  // namespace
}  // namespace trellis
