/*
 * Builds figures in a test world, lets time pass and measures where meshes and bones end up. The
 * tests cover the size and triangle count of the looks, the choice of animation by flags, feet
 * that hold while the hips move, and the copying of a player's pose.
 */
#include "art/figure/figure.h"

#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace trellis::art {
namespace {

using Point = BodyPointIndex;
using FigureTest = WorldTest;

// The table gives the right side at positive x and the loop mirrors it to the left; then the right
// arm alone is raised, from the shoulder at (90, 270) straight out to the elbow at (240, 270) and
// straight up to the wrist. Points not listed, such as the knees, stay at zero.
BodyPose WithRightArmUp() {
    BodyPose body{};
    for (const auto& [left, at] : {std::pair{Point::LeftEar, Vec2(40, 380)},
                                   {Point::LeftShoulder, {90, 270}},
                                   {Point::LeftElbow, {110, 120}},
                                   {Point::LeftWrist, {120, -20}},
                                   {Point::LeftHip, {55, -10}},
                                   {Point::LeftAnkle, {60, -460}}}) {
        body[left] = {-at.x, at.y};
        // Relies on each right point listed here following its left one directly in
        // BodyPointIndex.
        body[static_cast<int>(left) + 1] = at;
    }
    body[Point::RightElbow] = {240, 270};
    body[Point::RightWrist] = {240, 410};
    return body;
}

TEST_F(FigureTest, EveryLookStandsOnTheGroundAtItsHeightWithinItsTriangles) {
    for (int index = 0; index < kReadyLookCount; ++index) {
        const Figure& figure = BuildFigure(root, {.look = ReadyLook(index), .height = 10});
        size_t triangles = 0;
        float low = 100, high = 0;
        for (const MeshRenderer* renderer : figure.object.GetAllInChildren<MeshRenderer>()) {
            const Mesh& mesh = *renderer->Parts()[0].mesh;
            triangles += mesh.indices.size() / 3;
            for (const Vertex& vertex : mesh.vertices) {
                // A NaN in a normal would go unnoticed by the position checks below.
                ASSERT_TRUE(IsFinite(vertex.normal)) << renderer->object.name;
                const float y = renderer->object.TransformPoint(vertex.position).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
        // Measured in world space: with a height of 10 the lowest vertex has to lie within 0.02 of
        // the ground and the highest between 9.4 and 10.6.
        EXPECT_NEAR(low, 0, 0.02F) << index;
        EXPECT_NEAR(high, 10, 0.6F) << index;
        EXPECT_LT(triangles, 3200U) << index;
    }
}

TEST_F(FigureTest, FlagsPickTheMoveAndOneOffMovesReturnToRest) {
    Figure& figure = BuildFigure(root).While("run", moves::Run()).While("hit", moves::Forehand());
    Animator& animator = *figure.animator;
    // The rows build on each other: in the second both flags are set and `hit` wins, and clearing
    // it falls back to `run`, which is still set.
    for (const auto& [flag, value, state] : {std::tuple{"run", true, "run"},
                                             {"hit", true, "hit"},
                                             {"hit", false, "run"},
                                             {"run", false, "idle"}}) {
        animator.SetBool(flag, value);
        Pass(1);
        EXPECT_EQ(animator.CurrentState(), state);
    }
    figure.PlayOnce(moves::Stumble());
    // Half a second in, the stumble still shows in the mood; after a full second the figure must
    // be back at rest.
    Pass(0.5F);
    EXPECT_EQ(figure.mood, Mood::Startled);
    Pass(0.5F);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_EQ(figure.mood, Mood::Happy);
}

TEST_F(FigureTest, FeetStayPlantedWhileTheHipsMove) {
    Figure& figure = BuildFigure(root);
    const Vec3 planted = figure.left.foot->Position();
    const std::array feet = BothFeet({0.03F});
    // Both keys give the same feet while the hips sink by 0.3 and turn, so the legs have to bend
    // to make up the difference.
    figure.Play(PoseClip("squat", {{0, {.feet = feet}},
                                   {1, {.shift = {0.1F, -0.3F, -0.1F}, .hips = {30, 20, 0}, .feet = feet}}}),
                0);
    for (int frame = 0; frame < 60; ++frame) {
        // Checked after each frame, since a foot that slid and came back would pass a check made
        // at the end.
        Frames(1);
        ASSERT_THAT(figure.left.foot->Position(), IsNear(planted, 0.005F));
    }
    EXPECT_NEAR(figure.hips->Position().y, 0.4F, 0.01F);
}

TEST_F(FigureTest, MimicsOnTheSameSideOfTheScreenFromTheFrontAndFromBehind) {
    for (const bool facesPlayer : {true, false}) {
        // A figure turned by 180 degrees has its left arm on the right of the screen, so it must
        // raise its left to match the player's right, as a mirror does; seen from behind it raises
        // the same arm as the player.
        Figure& figure = BuildFigure(root, {.yaw = facesPlayer ? 180.F : 0});
        figure.Mimic(WithRightArmUp(), {.facesPlayer = facesPlayer});
        BodyPose lost = WithRightArmUp();
        // This pose, with one coordinate lost, is the last one given before the checks, so the arm
        // passes them only if the earlier pose stays in force.
        lost[Point::RightElbow].x = NAN;
        figure.Mimic(lost);
        Pass(0.5F);
        const Figure::Side& raised = facesPlayer ? figure.left : figure.right;
        EXPECT_LT(AngleBetween(raised.forearm->Position() - raised.upperArm->Position(), kRight), 10);
        EXPECT_LT(AngleBetween(raised.hand->Position() - raised.forearm->Position(), kUp), 22);

        // A pose of zeros comes before the end of mimicking, after which the hand must be down
        // again, below 0.8.
        figure.Mimic(BodyPose{});
        Pass(1);
        figure.StopMimicking();
        Pass(0.5F);
        EXPECT_LT(raised.hand->Position().y, 0.8F);
    }
}

}  // namespace
}  // namespace trellis::art
