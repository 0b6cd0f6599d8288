#include <limits>

#include "support/physics_fixture.h"

namespace trellis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public PhysicsFixture {
protected:
    Rigidbody& Ball(Vec3 position, float radius = 0.5F) {
        return Solid<SphereCollider>("Ball", position, radius).object.Add<Rigidbody>();
    }
    Rigidbody& Floating(Vec3 position, float radius = 0.5F) {
        Rigidbody& ball = Ball(position, radius);
        ball.useGravity = false;
        ball.angularDrag = 0;
        return ball;
    }
    // Its top is at y = 0.
    BoxCollider& Floor() { return Solid<BoxCollider>("Floor", {0, -0.5F, 0}, Vec3(400, 1, 400)); }
    MeshCollider& MeshFloor() {
        return Solid<MeshCollider>(
            "Floor", {}, std::vector<Vec3>{{-200, 0, -200}, {200, 0, -200}, {200, 0, 200}, {-200, 0, 200}},
            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }

    Physics& physics = world.Use<Physics>();
};

TEST_F(PhysicsTest, EachForceModeActsOnce) {
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 1.F),
                                      {ForceMode::Acceleration, 2},
                                      {ForceMode::Impulse, 50},
                                      {ForceMode::VelocityChange, 100}}) {
        Rigidbody& ball = Floating({0, speed * 5, 0});
        ball.AddForce({100, 0, 0}, mode);
        ball.mass = 2;
        Steps(3);
        EXPECT_THAT(ball.velocity, IsNear(Vec3(speed, 0, 0), 1e-4));
    }
}

TEST_F(PhysicsTest, FlightFollowsTheDocumentedFormula) {
    Rigidbody& ball = Ball({});
    Vec3 position, velocity{5, 30, 90};
    ball.velocity = velocity;
    ball.drag = 0.3F;
    Steps(100);
    for (int i = 0; i < 100; ++i) {
        velocity = (velocity + Vec3(0, -9.81F, 0) * kStep) / (1 + 0.3F * kStep);
        position += velocity * kStep;
    }
    EXPECT_THAT(ball.Position(), IsNear(position, 1e-3));
}

TEST_F(PhysicsTest, SpinComesFromTorqueAndLeverAndIsCapped) {
    Rigidbody& ball = Floating({});
    ball.AddForceAtPosition({0, 0.2F, 0}, {0.5F, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_THAT(ball.angularVelocity, IsNear(Vec3(0, 0, 1), 1e-4));
    EXPECT_THAT(ball.Rotation() * kRight, IsNear(Vec3(std::cos(0.2F), std::sin(0.2F), 0), 1e-4));
    ball.freezeRotation = {.z = true};
    ball.AddTorque({600, 0, 600});
    Steps(1);
    EXPECT_THAT(ball.angularVelocity, IsNear(Vec3(7, 0, 0), 1e-4));
}

TEST_F(PhysicsTest, ExplosionFadesWithDistance) {
    Rigidbody& near = Floating({1, 0, 0});
    Rigidbody& far = Floating({5, 0, 0});
    Steps(1);
    for (Collider* caught : physics.OverlapSphere({}, 10)) {
        caught->AttachedRigidbody()->AddExplosionForce(
            {.force = 8, .radius = 4, .upward = 1, .mode = ForceMode::Impulse});
    }
    Steps(1);
    EXPECT_THAT(near.velocity, IsNear(Normalized(Vec3(1, 1, 0)) * 6.F, 1e-4));
    EXPECT_EQ(far.velocity, Vec3());
}

TEST_F(PhysicsTest, ABounceIsExactWheneverInTheStepItComes) {
    for (const bool mesh : {false, true}) {
        Object& floor = mesh ? MeshFloor().object : Floor().object;
        for (const float fall : {3.F, 40.F}) {
            for (float gap = 0.003F; gap < 0.9F; gap += 0.0571F) {
                Rigidbody& ball = Floating({0, 0.3F + gap, -5}, 0.3F);
                ball.object.Require<Collider>().material = Bouncy(0.8F);
                auto& log = ball.object.Add<ContactLog>();
                ball.velocity = {0, -fall, 100};
                Steps(20);
                const float height = 0.3F + 0.8F * (20 * kStep * fall - gap);
                EXPECT_THAT(ball.velocity, IsNear(Vec3(0, 0.8F * fall, 100), 0.01)) << gap;
                EXPECT_THAT(ball.Position(), IsNear(Vec3(0, height, 35), 0.01)) << gap;
                ASSERT_THAT(log.lines, ElementsAre("hit Floor", "leave Floor")) << gap;
                EXPECT_THAT(log.hits[0].impulse, IsNear(kUp * 1.8F * fall, 0.01));
                EXPECT_THAT(log.hits[0].relativeVelocity, IsNear(Vec3(0, fall, -100), 0.01));
                EXPECT_NEAR(log.hits[0].point.y, 0, 0.01);
                ball.object.Destroy();
                Steps(1);
            }
        }
        floor.SetActive(false);
    }
}

TEST_F(PhysicsTest, FastBodiesDoNotPassAThinWall) {
    Solid<BoxCollider>("Wall", {0, 0, 7.7F}, Vec3(20, 20, 0.02F));
    Rigidbody& ball = Floating({}, 0.05F);
    Rigidbody& brick = Solid<BoxCollider>("Brick", {3, 0, 0}, Vec3(0.2F)).object.Add<Rigidbody>();
    ball.velocity = brick.velocity = {0, 0, 300};
    Steps(10);
    EXPECT_NEAR(ball.Position().z, 7.64F, 0.02F);
    EXPECT_NEAR(brick.Position().z, 7.6F, 0.1F);
}

TEST_F(PhysicsTest, ABouncingBallComesToRestAndFallsWhenTheFloorGoes) {
    BoxCollider& floor = Floor();
    floor.material = Bouncy(0.7F);
    Rigidbody& ball = Ball({0, 3, 0});
    auto& log = ball.object.Add<ContactLog>();
    Pass(6);
    log.lines.clear();
    Pass(1);
    EXPECT_NEAR(ball.Position().y, 0.5F, 0.01F);
    EXPECT_THAT(log.lines, IsEmpty());
    floor.SetEnabled(false);
    Pass(1);
    EXPECT_LT(ball.Position().y, -3);
    EXPECT_THAT(log.lines, ElementsAre("leave Floor"));
}

TEST_F(PhysicsTest, FrictionStopsASlidingBoxWhereCoulombSays) {
    Floor().material.friction = 0.2F;
    Rigidbody& box = Solid<BoxCollider>("Box", {0, 0.5F, 0}).object.Add<Rigidbody>();
    box.velocity = {6, 0, 0};
    Pass(3);
    EXPECT_THAT(box.Position(), IsNear(Vec3(36 / (2 * 0.4F * 9.81F), 0.5F, 0), 0.15));
}

TEST_F(PhysicsTest, ScaledChildrenFormOneBodyAndEventsReachBothObjects) {
    MeshFloor();
    Object& cart = root.AddChild("Cart", {0, 2, 0}).SetLocalScale(2);
    auto& body = cart.Add<Rigidbody>();
    auto& cartLog = cart.Add<ContactLog>();
    cart.Add<BoxCollider>(Vec3(2, 0.2F, 2));
    for (const Vec3& at : {Vec3(-1, -0.25F, -1), {1, -0.25F, -1}, {1, -0.25F, 1}, {-1, -0.25F, 1}}) {
        Object& wheel = cart.AddChild("Wheel", at);
        wheel.Add<SphereCollider>(0.25F);
        wheel.Add<ContactLog>();
    }
    body.centerOfMass = Vec3(0, -0.4F, 0);
    Pass(2);
    EXPECT_THAT(body.Position(), IsNear(kUp, 0.02));
    EXPECT_THAT(cartLog.lines, testing::SizeIs(4));
    for (Object* wheel : cart.Children())
        EXPECT_THAT(wheel->Require<ContactLog>().lines, ElementsAre("hit Floor"));

    for (Object* wheel : cart.Children()) wheel->Destroy();
    Pass(2);
    EXPECT_NEAR(body.Position().y, 0.2F, 0.02F);
}

TEST_F(PhysicsTest, AHandMovedByItsTransformStopsAndBatsABall) {
    Object& hand = Solid<CapsuleCollider>("Hand", {0, 0, 5}, 0.5F, 2.F).object;
    Rigidbody& ball = Floating({});
    ball.velocity = {0, 0, 60};
    Steps(10);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 0, 4), 0.02));
    for (int i = 0; i < 5; ++i) {
        hand.Translate({0, 0, -10 * kStep});
        Steps(1);
    }
    EXPECT_THAT(ball.velocity, IsNear(Vec3(0, 0, -10), 0.1));
}

TEST_F(PhysicsTest, DrawnMotionIsEvenAndSettingTheTransformTeleports) {
    Rigidbody& ball = Floating({});
    Object& rider = ball.object.AddChild("Rider", {0, 5, 0});
    rider.Add<Rigidbody>().useGravity = false;
    ball.velocity = {0, 0, 60};
    Frames(5);
    for (int i = 0; i < 12; ++i) {
        const Vec3 before = ball.object.Position();
        ball.object.SetPosition({i, before.y, before.z});
        Frames(1);
        EXPECT_THAT(ball.object.Position(), IsNear(Vec3(i, 0, before.z + 1), 1e-3));
    }
    EXPECT_NEAR(rider.Position().z, 0, 1e-3) << "a body below another keeps to itself";
    ball.Stop();
    ball.object.SetPosition({1, 2, 3});
    Frames(1);
    EXPECT_EQ(ball.object.Position(), Vec3(1, 2, 3));
}

TEST_F(PhysicsTest, KinematicAndFrozenBodiesStay) {
    Rigidbody& held = Ball({});
    held.isKinematic = true;
    Rigidbody& frozen = Ball({5, 0, 0});
    frozen.freezePosition = {.y = true};
    frozen.velocity = {0, 0, 1};
    Steps(50);
    EXPECT_EQ(held.Position(), Vec3());
    EXPECT_THAT(frozen.Position(), IsNear(Vec3(5, 0, 1), 1e-4));
    held.MovePosition({0, 0, 9});
    Steps(1);
    held.isKinematic = false;
    Steps(50);
    EXPECT_THAT(held.Position(), IsNear(Vec3(0, -5, 9), 0.01));
}

TEST_F(PhysicsTest, TriggersNeedNoBodyButIgnoreScenery) {
    Floor();
    auto& log = Trigger<BoxCollider>("Zone", {}, Vec3(2)).object.Add<ContactLog>();
    Object& hand = Solid<SphereCollider>("Hand", {1.4F, 1.4F, 0}).object;
    Steps(2);
    hand.Translate({0, 0, 0.1F});
    Steps(2);
    EXPECT_THAT(log.lines, IsEmpty()) << "only the bounds overlap";
    hand.SetPosition({});
    Steps(4);
    hand.SetPosition(Vec3(std::numeric_limits<float>::quiet_NaN()));
    Steps(1);
    EXPECT_EQ(log.stays, 4);
    hand.SetPosition({}).SetActive(false);
    Steps(1);
    hand.SetActive(true);
    Steps(1);
    EXPECT_THAT(log.lines, ElementsAre("enter Hand", "exit Hand", "enter Hand"));
}

TEST_F(PhysicsTest, AFastShotSetsOffAThinTriggerButATeleportDoesNot) {
    auto& log = Trigger<BoxCollider>("Gate", {0, 0, 3.1F}, Vec3(5, 5, 0.05F)).object.Add<ContactLog>();
    Rigidbody& shot = Floating({}, 0.1F);
    shot.velocity = {0, 0, 100};
    Steps(2);
    shot.Stop();
    Steps(2);
    shot.object.SetPosition({});
    Steps(2);
    EXPECT_THAT(log.lines, ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(PhysicsTest, TyresRunSmoothlyOverTheSeamsOfAMesh) {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < 200; i += 2) {
        vertices.insert(vertices.end(), {{-5, 0, i - 4.F}, {5, 0, i - 4.F}});
        if (i > 0) indices.insert(indices.end(), {i - 2, i - 1, i, i, i - 1, i + 1});
    }
    Solid<MeshCollider>("Road", {}, vertices, indices).material = Bouncy(0);
    auto& car = root.AddChild("Car", {0, 0.5F, 0}).Add<Rigidbody>();
    for (const float x : {-1, 1}) {
        for (const float z : {-1.5F, 1.5F}) car.object.AddChild("Tyre", {x, 0, z}).Add<SphereCollider>();
    }
    car.velocity = {0, 0, 40};
    for (int i = 0; i < 200; ++i) {
        car.AddForce({0, -40, 0}, ForceMode::Acceleration);
        Steps(1);
        ASSERT_NEAR(car.Position().y, 0.5F, 0.03F) << i;
    }
    EXPECT_THAT(car.velocity, IsNear(Vec3(0, 0, 40), 0.5));
}

TEST_F(PhysicsTest, ABallSlidesSmoothlyOverTiles) {
    for (int i = 0; i < 50; ++i) Solid<BoxCollider>("Tile", {0, -1, i * 2}, Vec3(2)).material = Bouncy(0.5F);
    Rigidbody& ball = Ball({0, 0.5F, 0});
    ball.velocity = {0, 0, 23};
    Steps(200);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(0, 0.5F, 92), 0.02));
}

TEST_F(PhysicsTest, ListenersMayRemoveHideAndCreate) {
    Object& coin = Trigger<SphereCollider>("Coin", {}).object;
    auto& left = Trigger<SphereCollider>("Left", {-0.8F, 0, 0}).object.Add<ContactLog>();
    auto& right = Trigger<SphereCollider>("Right", {0.8F, 0, 0}).object.Add<ContactLog>();
    coin.Add<ContactLog>().onEnter = [&](Object&) {
        coin.SetActive(false).Destroy();
        for (int i = 0; i < 50; ++i) {
            root.Instantiate([](Object& spark) {
                spark.SetPosition({0, 9, 0}).Add<BoxCollider>();
                spark.Add<Rigidbody>();
            });
        }
        physics.OverlapPoint({});
    };
    Steps(3);
    EXPECT_THAT(left.lines, ElementsAre("enter Coin"));
    EXPECT_THAT(right.lines, IsEmpty()) << "a coin is taken once";
}

TEST_F(PhysicsTest, LayersThatDoNotMeetPassThrough) {
    Floor().object.layer = 8;
    physics.SetLayersMeet(9, 8, false);
    Rigidbody& ghost = Ball({0, 2, 0});
    ghost.object.layer = 9;
    Rigidbody& ball = Ball({3, 2, 0});
    Pass(2);
    EXPECT_LT(ghost.Position().y, -10);
    EXPECT_NEAR(ball.Position().y, 0.5F, 0.01F);
}

TEST_F(PhysicsTest, RaysSeeTheSceneAsItIsNow) {
    Object& floor = Floor().object;
    Solid<SphereCollider>("Tyre", {0, 4, 0});
    Trigger<ConvexCollider>("Zone", {0, 2, 0},
                            std::vector<Vec3>{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, -1, 0}});
    Steps(1);
    floor.Translate({0, 1, 0});
    const auto hit = physics.Raycast({0, 4.1F, 0}, {0, -2, 0}, INFINITY, {.ignoreTriggers = true});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object, &floor);
    EXPECT_NEAR(hit->distance, 3.1F, 1e-3);
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-3));
    const auto all = physics.RaycastAll({0, 9, 0}, -kUp, 7.5F);
    ASSERT_EQ(all.size(), 2);
    EXPECT_THAT(all[0].point, IsNear(Vec3(0, 4.5F, 0), 1e-3));
    EXPECT_EQ(all[1].collider->object.name, "Zone");
    EXPECT_FALSE(physics.Raycast({0, 9, 0}, -kUp, 20, {.layers = 1 << 8}));
}

TEST_F(PhysicsTest, AnyChangeAtAnyTimeLeavesTheWorldSound) {
    Floor();
    Solid<BoxCollider2D>("Floor", {0, -0.5F, 0}, Vec2(400, 1));
    Rng rng(5);
    const auto point = [&] { return Vec3(rng.Range(-2.F, 2.F), rng.Range(0.F, 3.F), rng.Range(-2.F, 2.F)); };
    const std::vector<Template> kinds{
        [](Object& o) { o.Add<BoxCollider>().object.Add<Rigidbody>(); },
        [](Object& o) { o.Add<SphereCollider>().object.Add<Rigidbody>(); },
        [](Object& o) { o.Add<CapsuleCollider>(0.3F, 1.F); },
        [](Object& o) {
            o.Add<MeshCollider>(std::vector{kRight, kUp, kForward}, std::vector{0U, 1U, 2U});
        },
        [](Object& o) { o.Add<BoxCollider2D>().object.Add<Rigidbody2D>(); },
        [](Object& o) { o.Add<CircleCollider2D>(); }};
    std::vector<Handle<Object>> slots(30);
    const std::vector<Template> changes{
        [](Object& o) { o.Destroy(); },
        [](Object& o) { o.SetActive(!o.IsActive()); },
        [&](Object& o) { o.SetPosition(point()).SetLocalEuler(point() * 90.F); },
        [&](Object& o) { o.SetLocalScale(glm::round(point()) / 2.F); },
        [](Object& o) { o.Require<ColliderBase>().isTrigger ^= true; },
        [](Object& o) { o.Components().back()->SetEnabled(!o.Components().back()->IsEnabled()); },
        [](Object& o) {
            if (auto* body = o.Get<BodyBase>()) body->isKinematic ^= true;
        },
        [&](Object& o) {
            const Handle<Object> parent = slots[rng.Range(0, 30)];
            o.SetParent(parent && !parent->IsWithin(o) ? *parent : root, Object::Keep::LocalPose);
        }};
    for (int i = 0; i < 6000; ++i) {
        Handle<Object>& slot = slots[rng.Range(0, 30)];
        if (!slot) slot = root.Instantiate(kinds[i % kinds.size()]).SetPosition(point());
        changes[rng.Range(0, static_cast<int>(changes.size()))](*slot);
        if (i % 7 == 0) physics.Raycast(point(), point(), 10);
        if (i % 3 == 0) Frames(1);
        ASSERT_TRUE(!slot || IsFinite(slot->Position())) << i;
    }
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSamePile) {
    const auto pile = [](World& world) {
        Object& root = world.PersistentRoot();
        root.AddChild("Floor").Add<BoxCollider>(Vec3(50, 1, 50));
        for (int i = 0; i < 40; ++i) {
            Object& piece = root.AddChild("Piece", {std::sin(i), 1 + i * 0.6F, std::cos(i * 3)});
            i % 2 ? static_cast<Collider&>(piece.Add<BoxCollider>()) : piece.Add<SphereCollider>();
            piece.Add<Rigidbody>();
        }
        for (int i = 0; i < 300; ++i) world.Step(1.F / 60);
        std::vector<Vec3> positions;
        for (const Object* piece : root.Children()) positions.push_back(piece->Position());
        return positions;
    };
    platform::Services services;
    World first(services), second(services);
    EXPECT_EQ(pile(first), pile(second));
}

}  // namespace
}  // namespace trellis
