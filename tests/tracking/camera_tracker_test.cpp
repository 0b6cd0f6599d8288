/*
 * Runs the tracking module on fake cameras, from opening and failing devices to the landmarks, the
 * mask and the pause that follow from their pictures. Most tests plug a device into the feed,
 * change the FakeCamera's state or picture, let time pass and look at the results. Simulated time
 * makes the waits independent of the machine's speed, while the threaded test uses the wall clock.
 * Tests that need a real dancer are skipped without the samples.
 */
#include <thread>

#include "tracking/camera_module_test.h"

namespace trellis {
namespace {

namespace problem = platform::camera_problem;
using State = FakeCamera::State;

class CameraTracker : public CameraModuleTest {
protected:
    // The same scene through a camera of another width.
    static platform::Frame WithWidth(const platform::Frame& frame, int width) {
        platform::Frame other = FakeCamera::Blank({width, frame.size.y});
        // The middle columns that both widths have. From 480 to 640 all 480 are copied, starting
        // at column 80 between grey borders; from 480 to 240 the copy starts at source column 120.
        const int shared = std::min(width, frame.size.x);
        for (int y = 0; y < frame.size.y; ++y) {
            std::copy_n(&frame.rgba[4 * (y * frame.size.x + (frame.size.x - shared) / 2)], 4 * shared,
                        &other.rgba[4 * (y * width + (width - shared) / 2)]);
        }
        return other;
    }
};

TEST_F(CameraTracker, WaitsForThePermissionAndThenOpensTheSecondCamera) {
    // Takes the expected error, which would otherwise fail the test in TearDown.
    const platform::ErrorCapture log;
    camera.permitted = false;
    Plug({other.Device("first"), camera.Device("second")});
    Pass(1);
    EXPECT_EQ(camera.opened, 0);
    EXPECT_EQ(services.body->Problem(), problem::kDenied);

    camera.permitted = true;
    Pass(0.4F);
    EXPECT_EQ(camera.opened, 1);
    EXPECT_EQ(other.opened, 0);
    EXPECT_EQ(camera.askedFor, (platform::ResolutionStruct{480, 360, 15}));
    EXPECT_EQ(services.body->Problem(), "");
    // The denial is logged once, however long the wait lasts.
    EXPECT_EQ(log.Errors().size(), 1U);
    // With two devices the valid indices are 0 and 1.
    EXPECT_THROW(tracker.source->SelectSource(2), std::invalid_argument);
}

TEST_F(CameraTracker, ReportsEachFailureOnceAndRecovers) {
    const platform::ErrorCapture log;
    Plug({camera.Device()});
    // Busy has to come first, while no source is open: the fake refuses only new openings in that
    // state.
    for (const auto& [state, key] : {std::pair{State::Busy, problem::kBusy},
                                     {State::Unplugged, problem::kUnplugged},
                                     {State::Silent, problem::kSilent}}) {
        camera.state = state;
        Pass(7);
        EXPECT_EQ(services.body->Problem(), key);
        camera.state = State::Working;
        Pass(2.2F);
        EXPECT_EQ(services.body->Problem(), "") << key;
    }
    // One for each of the three failures, although each lasts seven seconds.
    EXPECT_EQ(log.Errors().size(), 3U);
}

TEST_F(CameraTracker, ReportsModelsThatCannotBeLoaded) {
    for (const auto clock : {platform::CameraClock::Simulated, platform::CameraClock::Wall}) {
        // Each model where the other belongs.
        BlazePose::Options options = tracker.graph.Configure();
        std::swap(options.detect.modelPath, options.landmark.modelPath);
        GraphRunner runner(options, false, clock);
        runner.Submit(std::make_shared<platform::Frame>(camera.picture));
        while (!runner.Failure()) std::this_thread::yield();
        // The loop above polls because the failure need not be there as soon as Submit returns.
        EXPECT_THAT(*runner.Failure(), testing::HasSubstr("not a pose detector"));
        EXPECT_FALSE(runner.Take());
    }
}

TEST_F(CameraTracker, AnyAspectPutsTheMirroredPlayerInTheSamePlace) {
    SKIP_WITHOUT_SAMPLES();
    Recognise();
    Plug({camera.Device()});
    // The picture as it is, with grey borders, and cropped to its middle half.
    for (const int width : {480, 640, 240}) {
        camera.picture = WithWidth(Dancer(), width);
        Pass(1);
        EXPECT_THAT(motion.BodyPosition(Nose), IsNear(Vec2(0, 320), 50)) << width;
        // She faces the camera, so her left arm is on the right of the raw picture; the negative x
        // shows that the result is mirrored.
        EXPECT_THAT(motion.BodyPosition(LeftWrist), IsNear(Vec2(-220, 420), 80)) << width;
        EXPECT_EQ(services.body->Picture()->width, 480);
    }
}

TEST_F(CameraTracker, TheFrameThatTakesLandmarksDrawsThemOnTheBodyPointsInTheOrderOfTheirFrames) {
    SKIP_WITHOUT_SAMPLES();
    Recognise();
    const platform::Frame dancer = Dancer();
    platform::Frame moved = FakeCamera::Blank(dancer.size);
    // 480 / 8 = 60 pixels to the right; the columns left free stay grey.
    const int shift = dancer.size.x / 8;
    for (int y = 0; y < dancer.size.y; ++y) {
        std::copy_n(&dancer.rgba[4 * y * dancer.size.x], 4 * (dancer.size.x - shift),
                    &moved.rgba[4 * (y * dancer.size.x + shift)]);
    }
    Plug({camera.Device()});
    double lastArrival = 0;
    int takes = 0;
    int moves = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Frames 0 to 19 show the dancer, 20 to 39 the moved copy, and so on: 11 changes in 240
        // frames.
        camera.picture = frame / 20 % 2 == 0 ? dancer : moved;
        const Vec2 before = motion.BodyPosition(Nose);
        world.Step(kFrame, [&] {
            const GraphTimes& shown = tracker.ShownTimes();
            // Skips frames before the first landmarks and those that still show the previous ones.
            if (shown.taken == 0 || shown.arrived == lastArrival) return;
            ++takes;
            EXPECT_GT(shown.arrived, lastArrival);
            lastArrival = shown.arrived;
            const Object& tracked = motion._trackingPointsParent->Child(static_cast<int>(Nose));
            // Equality within the same frame proves that the body point does not lag behind the
            // landmark it is taken from.
            EXPECT_EQ(motion.BodyPosition(Nose), Vec2(tracked.LocalPosition()));
            if (glm::distance(motion.BodyPosition(Nose), before) > 20) ++moves;
        });
    }
    EXPECT_GT(takes, 30);
    EXPECT_GE(moves, 4) << "the picture moves the nose every third of a second";
}

TEST_F(CameraTracker, PausesWhileTheCameraShowsNobody) {
    SKIP_WITHOUT_SAMPLES();
    Recognise();
    Plug({camera.Device()});
    // Longer than the three seconds for which a player may be missed.
    Pass(5);
    EXPECT_TRUE(host.paused) << "the points are still in the middle of the picture";
    camera.picture = Dancer();
    Pass(1.5F);
    EXPECT_FALSE(host.paused);
}

TEST_F(CameraTracker, PausesWhileAFailedCameraIsTriedAgain) {
    SKIP_WITHOUT_SAMPLES();
    const platform::ErrorCapture log;
    Recognise();
    camera.picture = Dancer();
    Plug({camera.Device()});
    Pass(3);
    // Without a running game first, the pause below would prove nothing.
    ASSERT_FALSE(host.paused);
    camera.state = State::Unplugged;
    // Shorter than the three seconds of a missed player, so only the camera's failure can explain
    // the pause.
    Pass(1);
    EXPECT_TRUE(host.paused) << "at once, and not only once the player has been missed for three seconds";
    EXPECT_EQ(services.body->Problem(), platform::camera_problem::kUnplugged);
    camera.state = State::Working;
    Pass(4);
    EXPECT_FALSE(host.paused);
}

TEST_F(CameraTracker, ThreadsDeliverPosesAndSurviveAnUnplugging) {
    SKIP_WITHOUT_SAMPLES();
    const platform::ErrorCapture log;
    const auto stepUntil = [this](const std::function<bool()>& condition) {
        // Gives up after 6000 sleeps of 10 ms, at least a minute. The condition is then read once
        // more, so a timeout fails the expectation.
        for (int frame = 0; frame < 6000 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
            services.body->Picture();
        }
        return condition();
    };
    camera.picture = Dancer();
    Plug({camera.Device()}, platform::CameraClock::Wall);
    EXPECT_TRUE(stepUntil([this] { return motion._bodyPointDetected[Nose]; }));
    camera.state = State::Unplugged;
    EXPECT_TRUE(stepUntil([this] { return motion.playerLost && !services.body->Problem().empty(); }));
    camera.state = State::Working;
    EXPECT_TRUE(stepUntil([this] { return !motion.playerLost; }));
}

TEST_F(CameraTracker, TheMaskCoversThePlayerAndNotTheRoom) {
    SKIP_WITHOUT_SAMPLES();
    PoseTrackingGraph graph;
    graph.StartRun(platform::CameraClock::Simulated);
    graph.AddFrame(std::make_shared<platform::Frame>(Dancer()));
    const PoseTrackingResult result = graph.TakeResult().value();
    const PersonMask& mask = result.segmentationMask.value();
    const auto coverage = [&](Vec2 at) {
        // Landmarks count y upwards from the bottom and the mask's rows run down from the top: a y
        // of 0.25 is read three quarters of the way down.
        const glm::ivec2 pixel = Vec2(at.x, 1 - at.y) * Vec2(mask.size);
        return mask.coverage.at(pixel.y * mask.size.x + pixel.x);
    };
    const Landmarks& points = result.poseLandmarks.value();
    // Joints lie near the outline of a limb seen from the side, so the mask is read between them.
    const Vec2 thigh = (points[RightHip] + points[RightKnee]) / 2.F;
    const Vec2 raisedArm = (points[LeftElbow] + points[LeftWrist]) / 2.F;
    EXPECT_GT(coverage(thigh), 200);
    EXPECT_GT(coverage(raisedArm), 100) << "less sure: the sleeve has the colour of the curtain behind it";
    // The raised elbow's mirror image across the picture's middle, where there is only the room.
    EXPECT_LT(coverage({1 - points[LeftElbow].x, points[LeftElbow].y}), 50);
    EXPECT_NEAR(result.poseWorldLandmarks.value()[Nose].y, 0.6F, 0.15F);
}

TEST_F(CameraTracker, AutoFitFitsEachModeAndRepeatsOnlyByHeight) {
    using enum AutoFit::FitMode;
    // The picture is 20 x 10 in a frame of 400 x 300. Expand takes the larger scale, 300 / 10 =
    // 30, hence 600 x 300; Shrink takes 400 / 20 = 20. Turned by 90 degrees its sides swap, so
    // Expand takes 400 / 10 = 40, hence 800 x 400. The count is 5 where the height sets the scale
    // and 1 where the width does.
    const struct {
        AutoFit::FitMode mode;
        float turn;
        Vec2 size;
        int count;
    } cases[] = {{Expand, 0, {600, 300}, 5},
                 {Shrink, 0, {400, 200}, 1},
                 {FitWidth, 0, {400, 200}, 1},
                 {Expand, 90, {800, 400}, 1},
                 {FitHeight, 90, {300, 150}, 5}};
    for (const auto& [mode, turn, size, count] : cases) {
        RectTransform& frame = AddRect(root, "Frame", {.size = {400, 300}});
        auto& fit = frame.object.Add<AutoFit>();
        fit._fitMode = mode;
        fit.parentRectTransform = frame;
        fit.rectTransform = AddRect(frame.object, "Picture", {.size = {20, 10}});
        fit.rectTransform->object.SetLocalEuler({0, 0, turn});
        // Long enough for the repeated fits to finish before they are counted.
        Pass(8);
        EXPECT_THAT(fit.rectTransform->Size(), IsNear(size, 0.01F));
        EXPECT_EQ(fit.count, count);
    }
}

}  // namespace
}  // namespace trellis
