/*
 * Builds scenery into a small world, lets frames pass and then measures what is there. Landscapes
 * are judged by counting mesh vertices inside a region, mostly in pairs: none where players move,
 * some close by, so that an empty landscape can't pass. The remaining tests watch a live object
 * over time, be it a backdrop, a crowd, an effect, a fading model or a shaken camera, and check
 * both its course and the state that it leaves behind.
 */
#include "art/backdrop.h"
#include "art/crowd.h"
#include "art/curves.h"
#include "art/effects.h"
#include "art/landscape.h"
#include "art/model.h"
#include "art/motion.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "support/world_test.h"

namespace trellis::art {
namespace {

class SceneryTest : public WorldTest {
protected:
    /// How many vertices under `scenery` lie in a region of the world.
    static int CountVertices(const Object& scenery, const std::function<bool(Vec3)>& inside) {
        int count = 0;
        for (const MeshRenderer* renderer : scenery.GetAllInChildren<MeshRenderer>()) {
            // Looks at the first part of each renderer alone, and takes its vertices to world
            // space, since the regions are given there.
            for (const Vertex& vertex : renderer->Parts().front().mesh->vertices) {
                count += inside(renderer->object.TransformPoint(vertex.position));
            }
        }
        return count;
    }

    // The height that a player takes up. The ground itself, at 0, is left out by the strict
    // comparison, or flat land would count as an obstacle.
    static bool InTheWay(Vec3 at, float scale = 1) { return at.y > 0 && at.y < 2 * scale; }
};

TEST_F(SceneryTest, EveryThemeLeavesItsClearAreaFreeAtAnyScale) {
    // Relies on Stage being the last theme: one declared after it would not be visited.
    for (int theme = 0; theme <= static_cast<int>(Theme::Stage); ++theme) {
        const Object& land = BuildLandscape(root, static_cast<Theme>(theme),
                                            {.centre = {30, 80}, .clear = {120, 200}, .scale = 6});
        const auto within = [](float margin) {
            return [=](Vec3 at) {
                // `clear` gives full widths, so 120 by 200 reaches 60 and 100 from the centre at
                // (30, 80).
                return InTheWay(at, 6) && std::abs(at.x - 30) < 60 + margin &&
                       std::abs(at.z - 80) < 100 + margin;
            };
        };
        EXPECT_EQ(CountVertices(land, within(0)), 0) << theme;
        // The same box grown by 40 on each side must hold something, which shows that the scenery
        // is left out of the clear area and not missing altogether.
        EXPECT_GT(CountVertices(land, within(40)), 0) << theme;
    }
}

TEST_F(SceneryTest, ATrackIsKeptFreeAndItsInfieldIsPlanted) {
    const Spline track({{-60, 0, 0}, {0, 0, 90}, {70, 0, 10}, {0, 0, -70}}, true);
    const Object& land = BuildLandscape(root, Theme::Park, {.road = track.Sample(5), .roadWidth = 14});
    EXPECT_EQ(CountVertices(land,
                            [&](Vec3 at) {
                                // Half of the road's width is 7; the 0.5 less leaves room for the
                                // gap between the curve and its samples.
                                return InTheWay(at) &&
                                       glm::distance(at, track.PointAt(track.Nearest(at))) < 6.5f;
                            }),
              0);
    // The track's points lie 60 or more from the origin, so a circle of 40 around it is infield.
    EXPECT_GT(CountVertices(land, [](Vec3 at) { return InTheWay(at) && glm::length(at) < 40; }), 0);
}

TEST_F(SceneryTest, EndlessLandKeepsUpWithItsViewer) {
    Object& viewer = root.AddChild("Viewer");
    const Object& road = BuildEndlessLandscape(root, Theme::Park, viewer, {.laneWidth = 10});
    const Object& open = BuildEndlessLandscape(root, Theme::Park, viewer, {.laneWidth = 0, .scale = 2});
    // Reads the viewer's position when it is called, so the same test serves after each move.
    // Heights up to 3 are left out to keep flat ground from being counted.
    const auto nearViewer = [&](Vec3 at) { return at.y > 3 && glm::distance(at, viewer.Position()) < 100; };
    viewer.SetPosition({0, 0, 5000});
    Frames(1);
    EXPECT_GT(CountVertices(road, nearViewer), 100);
    EXPECT_EQ(
        CountVertices(
            road, [](Vec3 at) { return InTheWay(at) && std::abs(at.x) < 5 && std::abs(at.z - 5000) < 140; }),
        0);
    // Without a lane the land has to follow sideways as well as along z, and to negative
    // coordinates.
    viewer.SetPosition({-7000, 0, -3000});
    Frames(1);
    EXPECT_GT(CountVertices(open, nearViewer), 100);
}

TEST_F(SceneryTest, ABackdropGrowsToCoverATallerView) {
    const auto& camera =
        root.AddChild("Camera").Add<Camera>(CameraOptions{.orthographic = true, .minAspect = 3});
    const Object& backdrop = BuildBackdrop(root, BackdropTheme::Space, {.halfHeight = 5});
    Frames(1);
    const Bounds sky = backdrop.GetInChildren<MeshRenderer>()->WorldBounds();
    // Compares with the half size that the camera ends up with, not with the 5 that the backdrop
    // was given. Setting an upper edge against a half size takes the view to be centred on the
    // origin.
    EXPECT_GE(sky.max.x, camera.GetView().halfSize.x);
    EXPECT_GE(sky.max.y, camera.GetView().halfSize.y);
}

TEST_F(SceneryTest, ACrowdJumpsOnlyWhileItCheers) {
    const Crowd& crowd = BuildStand(root, {});
    // Calling this moves the world on by 60 frames, so the order of the calls below matters. It
    // follows the first group alone.
    const auto highestHop = [&] {
        float highest = 0;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            highest = std::max(highest, crowd.groups.front()->LocalPosition().y);
        }
        return highest;
    };
    Cheer(root, 1);
    EXPECT_GT(highestHop(), 0.3f);
    // Lets the cheer run out before measuring again; the limit of 0.1 still allows a slight
    // movement at rest.
    Pass(1);
    EXPECT_LT(highestHop(), 0.1f);
}

TEST_F(SceneryTest, EffectsAndShadowsLeaveNothingBehindAndDrawNoLuck) {
    // Counted before the ball exists, so the final comparison also demands that PopOut removes the
    // ball and that its shadow goes with it.
    const int objects = world.ObjectCount();
    // A copy of the world's generator. If an effect drew from the original, the next numbers of
    // the two would differ at the end.
    Rng untouched = world.Random();
    Object& ball = root.AddChild("Ball");
    AddBlobShadow(root, ball, 1);
    // Defaults don't carry over to calls through a function pointer, so all four arguments are
    // spelled out.
    for (auto* play : {PlayHit, PlaySparkles, PlayDust, PlaySplash, PlaySmoke}) play(ball, {}, 1, kRed);
    PlayConfetti(ball, {});
    PlayExplosion(ball, {});
    PlayFloatingText(ball, {}, "+5");
    PopOut(ball);
    Pass(3);
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.Random().Next(), untouched.Next());
}

// A paler number is hard to read, and a fading fill lets its outline show through.
TEST_F(SceneryTest, AFloatingTextReadsInFullUntilItShrinksAway) {
    PlayFloatingText(root, {}, "+5");
    // The handle turns empty once the label is destroyed, which ends the loop below. Were no label
    // found, `smallest` would stay 1 and fail the check after the loop.
    const Handle<Object> label = root.Find("Effect");
    float smallest = 1;
    int frame = 0;
    for (; label && frame < 120; ++frame) {
        EXPECT_EQ(label->Require<WorldText>().color.a, 1) << "frame " << frame;
        if (frame == 44) {
            EXPECT_NEAR(label->LocalScale().x, 1, 0.01F);
        }
        // Sizes count from here on only, or a label that starts small and grows would pass for one
        // that shrinks away.
        if (frame > 44) smallest = std::min(smallest, label->LocalScale().x);
        Frames(1);
    }
    EXPECT_LT(smallest, 0.1F);
    EXPECT_LE(frame, 62);
}

TEST_F(SceneryTest, AModelThatComesNearTheCameraFadesAndHidesRatherThanBeCutOpen) {
    Object& lens = root.AddChild("Camera");
    lens.tag = "MainCamera";
    lens.Add<Camera>();
    Object& car = root.AddChild("Car");
    MeshBuilder b;
    b.Sphere({}, 1, kGreen);
    const auto& paint = AddModel(car, "Paint", b).Require<MeshRenderer>();
    car.Add<FadeNearCamera>(4, 8);
    struct Case {
        float z, alpha;
        bool drawn;
    };
    // Between 4 and 8 the fade is linear: at 6 it is (6 - 4) / (8 - 4) = 0.5. Nearer than 4, or
    // behind the camera, nothing is drawn. The last case returns to 12 to show that a hidden model
    // comes back.
    for (const Case c : {Case{20, 1, true}, {6, 0.5F, true}, {3, 0, false}, {-2, 0, false}, {12, 1, true}}) {
        car.SetPosition({0, 0, c.z});
        Frames(1);
        EXPECT_NEAR(paint.color.a, c.alpha, 1e-4F) << "at " << c.z;
        EXPECT_EQ(paint.IsEnabled(), c.drawn) << "at " << c.z;
    }
}

TEST_F(SceneryTest, OverlappingShakesLeaveTheObjectWhereItWasMoved) {
    Object& camera = root.AddChild("Camera", {0, 2, 0});
    Shake(camera, 1);
    Frames(5);
    EXPECT_NE(camera.Position(), Vec3(0, 2, 0));
    // Begins while the first shake still has the camera displaced, so a shake that remembered this
    // position and restored it at its end would leave the camera off its place.
    Shake(camera, 2);
    // A move made during the shakes has to survive them: (0, 2, 0) and (0, 0, 3) make the (0, 2,
    // 3) expected at the end.
    camera.Translate({0, 0, 3});
    Pass(1);
    EXPECT_THAT(camera.Position(), IsNear(Vec3(0, 2, 3), 1e-4f));
}

}  // namespace
}  // namespace trellis::art
