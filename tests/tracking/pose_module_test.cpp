/*
 * Runs a second module, built into a scene of its own, beside the fixture's main one, which is
 * already recognised. Each has its host: `game` records what happens to the scene's module and
 * `host` what happens to the main one. Points come from `pose`, from landmarks given by hand, or
 * from a picture that goes through the camera and the models. Destroying the scene ends the second
 * module, and several tests then check that the main one carries on.
 */
#include <chrono>
#include <thread>

#include "engine/ui/text.h"
#include "tracking/camera_module_test.h"
#include "tracking/pose_game/pose_module_builder.h"
#include "tracking/view/calibration.h"

namespace trellis {
namespace {

class PoseModule : public CameraModuleTest {
protected:
    PoseModule() { Recognise(); }

    MotionModule& Build(const PoseModuleOptions& options = {}) {
        auto owned = std::make_unique<Host>();
        // Taken before the module becomes the owner. It points into the module's host, so it must
        // not be read once the scene is destroyed.
        game = owned.get();
        return BuildPoseModule(scene, std::move(owned), options);
    }

    static Vec2 At(const MotionModule& module, BodyPointIndex index) {
        // World units, a hundredth of the pose's; hence the divisions by 100 in the tests.
        return module._bodyPoints[index]->Position();
    }

    // The landmarks on the main tracker's points came from this game's models, through every step.
    void ExpectTimesInOrder(double arrivedAfter) const {
        const GraphTimes& times = tracker.ShownTimes();
        // Strictly later than the given time, so a frame that was shown before doesn't pass for a
        // new one.
        EXPECT_GT(times.arrived, arrivedAfter);
        EXPECT_LE(times.arrived, times.started);
        EXPECT_LE(times.started, times.ready);
        EXPECT_LE(times.ready, times.taken);
        EXPECT_LE(times.taken, platform::WallSeconds());
    }

    Object& scene = root.AddChild("Scene");
    Host* game = nullptr;
};

TEST_F(PoseModule, StartsTheGameSixRealSecondsAfterHipsAndKneesWereInPlace) {
    pose[LeftKnee].x -= 300;
    MotionModule& module = Build();
    Pass(1);
    EXPECT_FALSE(module.IsRecognised());
    pose = platform::StandingPose();
    // The game's clock at half speed shows that the count goes by real seconds.
    world.Time().SetScale(0.5F);
    // The extra half second puts each look below in the middle of a count and not on its edge. The
    // start is seen after 1.5 + 4 + 1 = 6.5 seconds.
    Pass(1.5F);
    EXPECT_FALSE(module._bodyOutline->IsActive());
    for (const char* count : {"3", "2", "1", "START!"}) {
        Pass(1);
        EXPECT_EQ(module._countText->text, count);
        EXPECT_EQ(game->starts, 0);
    }
    Pass(1);
    EXPECT_EQ(game->starts, 1);
    for (const BodyPointIndex index : kPoseGamePoints)
        EXPECT_THAT(At(module, index), IsNear(pose[index] / 100.F, 1e-3));
}

// The outline fits a child where an adult stands, or a player far away: hips and knees must still stand
// where an upright player's of that size do.
TEST_F(PoseModule, MeetsAPlayerOfAnotherSizeWithTheOutlineAtTheirSize) {
    for (const float size : {0.6F, 0.45F}) {
        const BodyPose player = platform::Skeleton({}, size).Pose();
        pose = player;
        // Far enough to miss even when the outline has been fitted to the player's size, so the
        // fit doesn't forgive a wrong stance.
        pose[LeftKnee].x -= 120;
        // Hides the fixture's scene, so that each size gets a fresh one to destroy.
        Object& scene = root.AddChild("Scene");
        auto owned = std::make_unique<Host>();
        // Moving the unique_ptr changes the owner and not the address, so this stays good until
        // the scene is destroyed.
        const Host& game = *owned;
        MotionModule& module = BuildPoseModule(scene, std::move(owned));
        Pass(1);
        EXPECT_FALSE(module.IsRecognised()) << size;
        pose = player;
        Pass(7);
        EXPECT_EQ(game.starts, 1) << size;
        scene.Destroy();
        Frames(2);
    }
}

TEST_F(PoseModule, AsksAPlayerTooSmallForAnyOutlineToComeCloser) {
    pose = platform::Skeleton({}, 0.25F).Pose();
    MotionModule& module = Build();
    Pass(2);
    EXPECT_FALSE(module.IsRecognised());
    EXPECT_STREQ(CurrentCalibration(motion).adviceKey, "tracking.closer");
}

TEST_F(PoseModule, RaisesOneJumpAndIgnoresPointsThatAreNotFinite) {
    MotionModule& module = Build();
    int jumps = 0;
    module.onJumped.Connect(module, [&] { ++jumps; });
    // Past the count-down of six seconds, into the game.
    Pass(6.5F);
    pose[Nose].x = NAN;
    for (int i = 0; i < 3; ++i) {
        // The ankles rise by 90 in three stages, four frames apart. That is one jump, though each
        // stage is a rise of its own.
        pose[LeftAnkle].y += 30;
        pose[RightAnkle].y += 30;
        Frames(4);
    }
    EXPECT_EQ(jumps, 1);
    EXPECT_THAT(At(module, Nose), IsNear(platform::StandingPose()[Nose] / 100.F, 1e-3));
}

TEST_F(PoseModule, HiddenLandmarksNeitherDetectNorMove) {
    // Replaces the feed that reports `pose`, so that landmarks reach the module through `show`
    // alone, with the visibility chosen there.
    services.body = std::make_unique<platform::BodyFeed>();
    MotionModule& module = Build();
    module._setPosForOutOfVisibility = true;
    Frames(1);
    const auto show = [&](float visibility) {
        Landmarks landmarks;
        for (int i = 0; i < kBodyPointCount; ++i) landmarks[i] = {pose[i] / 100.F, 0, visibility};
        module.GetPositionsFromBlazePos(landmarks);
    };
    show(0.5F);
    EXPECT_FALSE(module.IsRecognised());
    show(0.6F);
    EXPECT_TRUE(module.IsRecognised()) << "a marker must not be parked out of reach";
    // A visibility of 0.5 counts as hidden and 0.6 as seen. Once the player is recognised, a
    // hidden point is parked at (0, 20).
    show(0.5F);
    EXPECT_EQ(At(module, LeftHip), Vec2(0, 20));
}

TEST_F(PoseModule, TheHeadCheckRestsUntilTheSceneGoes) {
    Build();
    pose[Nose].x = 900;
    Pass(8);
    // The head has been out for far more than three seconds, but the main module doesn't check it
    // while the scene lives. Its checks come back when the scene goes.
    EXPECT_FALSE(host.paused);
    scene.Destroy();
    Pass(4);
    EXPECT_TRUE(host.paused);
}

TEST_F(PoseModule, ChangesToTheCameraThatFacesThePlayer) {
    platform::CameraDevice rear = other.Device("rear");
    rear.isFrontFacing = false;
    Plug({camera.Device("front"), rear});
    Build();
    // The rear camera is still in use at 0.9 seconds; the front one has been opened by 1.4.
    Pass(0.9F);
    EXPECT_EQ(tracker.source->SourceName(), "rear");
    Pass(0.5F);
    EXPECT_EQ(camera.opened, 1);
}

TEST_F(PoseModule, ARealPictureMovesThePointsThroughTheOneOpenCamera) {
    SKIP_WITHOUT_SAMPLES();
    camera.picture = Dancer();
    Plug({camera.Device()});
    Pass(1);
    const Vec2 wrist = motion.BodyPosition(LeftWrist);
    const MotionModule& module = Build({.showPicture = true});
    Pass(6.5F);
    EXPECT_EQ(game->starts, 1);
    EXPECT_THAT(At(module, LeftWrist), IsNear(wrist / 100.F, 0.4F));
    // Both modules must show the same landmarks, so they are held to each other far more tightly
    // than to the wrist measured before the build.
    EXPECT_THAT(motion.BodyPosition(LeftWrist) / 100.F, IsNear(At(module, LeftWrist), 0.02F));

    scene.Destroy();
    Pass(2);
    EXPECT_FALSE(motion.playerLost);
    // Still the first opening: the scene neither opened the camera again nor closed it for the
    // main module when it went.
    EXPECT_EQ(camera.opened, 1);
}

TEST_F(PoseModule, StampsTheTimesOfEachFrameOnItsWayToThePoints) {
    SKIP_WITHOUT_SAMPLES();
    camera.picture = Dancer();
    Build();
    Plug({camera.Device()});
    Pass(1);
    ExpectTimesInOrder(0);
    // Copied out, because the tracker's times move on with the next frames.
    const double arrived = tracker.ShownTimes().arrived;
    Pass(0.5F);
    ExpectTimesInOrder(arrived);
}

TEST_F(PoseModule, TheModelsOfARealTimeCameraRunBesideTheFramesAndStopWithTheScene) {
    SKIP_WITHOUT_SAMPLES();
    camera.picture = Dancer();
    Plug({camera.Device()}, platform::CameraClock::Wall);
    const MotionModule& module = Build();
    const Vec2 dancersWrist(-2.2F, 4.2F);
    // The models work in real time beside the frames, so the test sleeps between frames and leaves
    // as soon as the wrist is near. The limit of 3000 turns of 10 ms is some 30 seconds for a slow
    // machine.
    for (int frame = 0; frame < 3000 && glm::distance(At(module, LeftWrist), dancersWrist) > 0.8F; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frames(1);
    }
    EXPECT_THAT(At(module, LeftWrist), IsNear(dancersWrist, 0.8F));
    EXPECT_THAT(motion.BodyPosition(LeftWrist) / 100.F, IsNear(At(module, LeftWrist), 0.02F));
    ExpectTimesInOrder(0);
    scene.Destroy();
    // Frames go on after the scene is destroyed, so that the end of its models is part of the
    // test.
    Frames(2);
}

}  // namespace
}  // namespace trellis
