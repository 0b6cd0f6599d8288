/*
 * Plays recorded clips, simulated bodies and held keys through the tracking module and checks
 * which jumps, circles, walks and angles come out. The fixture first brings the module into a
 * started game and then counts its signals. A watch clears the counts before it runs its frames,
 * so a tally belongs to one stretch of time. A clip is led in by a still copy of its first pose.
 * The last two tests hand points straight to the circle code, without a module.
 */
#include "engine/render/camera.h"
#include "platform/body/clip_feed.h"
#include "platform/body/desk_body.h"
#include "support/samples.h"
#include "tracking/hand_pointer.h"
#include "tracking/module_test.h"

namespace trellis {
namespace {

using platform::Key;

// Counts what the module makes of a feed.
class GestureTest : public ModuleTest {
protected:
    // The speed is an average over the whole watch, while `walked` turns true if a single frame
    // reported walking.
    struct Tally {
        int jumps = 0;
        int clockwise = 0;
        int counterclockwise = 0;
        float meanWalkSpeed = 0;
        bool walked = false;
    };

    void SetUp() override {
        // Recognition comes before the connections, so the wrists' trip to the markers and back is
        // not counted.
        Recognise();
        motion.onJumped.Connect(root, [this] { ++tally_.jumps; });
        motion.onCircleClockwise.Connect(root, [this] { ++tally_.clockwise; });
        motion.onCircleCounterclockwise.Connect(root, [this] { ++tally_.counterclockwise; });
    }

    Tally Watch(float seconds) {
        tally_ = {};
        for (float time = 0; time < seconds; time += kFrame) {
            Frames(1);
            // Each frame adds its share of the time, so a steady speed of 30 over the whole watch
            // sums to about 30.
            tally_.meanWalkSpeed += motion.walkSpeed * kFrame / seconds;
            tally_.walked |= motion.isWalking;
        }
        return tally_;
    }

    // Watches a recorded clip, `passes` times its length. The clip may follow another one in the
    // same test, so the fixture's still feed is put back first.
    Tally WatchClip(const std::string& name, float passes = 1) {
        auto clip = std::make_unique<platform::ClipFeed>(SamplePath("motion/" + name + ".csv"));
        pose = clip->FirstPose();
        // The feed refers to the fixture's `pose`, which now holds the clip's first pose. Two
        // seconds of it let the module settle, so the jump from the last body to this one is over
        // before counting starts.
        services.body = std::make_unique<Feed>(pose);
        Pass(2);
        // Worked out before the move below, which leaves `clip` null. The watch ends two frames
        // short of the full length.
        const float seconds = passes * clip->Seconds() - 2 * kFrame;
        services.body = std::move(clip);
        return Watch(seconds);
    }

private:
    Tally tally_;
};

TEST_F(GestureTest, RealJumpsAreSeenAndNothingElseIsTakenForOne) {
    SKIP_WITHOUT_SAMPLES();
    const std::pair<const char*, int> clips[] = {{"jump", 3},      {"jump_high", 1}, {"run_in_place", 0},
                                                 {"squat", 0},     {"idle", 0},      {"stand_drink", 0},
                                                 {"knee_lifts", 0}};
    for (const auto& [clip, jumps] : clips) EXPECT_EQ(WatchClip(clip).jumps, jumps) << clip;
}

TEST_F(GestureTest, RealRunningIsFastAndStandingRaisesNothing) {
    SKIP_WITHOUT_SAMPLES();
    for (const char* clip : {"idle", "stand_drink"}) {
        const Tally standing = WatchClip(clip);
        EXPECT_LT(standing.meanWalkSpeed, 5) << clip;
        EXPECT_FALSE(standing.walked) << clip;
        EXPECT_EQ(standing.clockwise + standing.counterclockwise, 0) << clip;
    }
    EXPECT_GT(WatchClip("run_in_place").meanWalkSpeed, 25);
}

TEST_F(GestureTest, RealArmCirclesAreSeenOnEachHand) {
    SKIP_WITHOUT_SAMPLES();
    for (const bool right : {true, false}) {
        // One hand at a time, so a circle in the tally can only be from the hand under test.
        motion._handCircleGestureR = right;
        motion._handCircleGestureL = !right;
        // One pass gives one to four, by where the detector's path happened to begin.
        const Tally tally = WatchClip("arm_circles", 5);
        // Both directions are added up, since the test asks for circles and not for their sense.
        // Five passes must give 10 to 20 of them: 10 / 5 = 2 and 20 / 5 = 4 are the ends of 3 ± 1.
        EXPECT_NEAR((tally.clockwise + tally.counterclockwise) / 5.0, 3, 1) << "right: " << right;
    }
}

TEST_F(GestureTest, EachKeyOfTheStandInGivesItsSignal) {
    services.body = std::make_unique<platform::DeskBody>(services.input, services.screen);
    Pass(3);
    // Releases the key without running a frame, so the module still shows the last held frame when
    // the caller reads an angle.
    const auto hold = [&](Key key, float seconds) {
        services.input[key].Set(true);
        const Tally tally = Watch(seconds);
        services.input[key].Set(false);
        return tally;
    };
    EXPECT_EQ(hold(Key::Space, 1).jumps, 1);
    const Tally circling = hold(Key::R, 5);
    EXPECT_GE(circling.clockwise, 10);
    // A few turns the wrong way are tolerated, against at least ten the right way in the same five
    // seconds.
    EXPECT_LE(circling.counterclockwise, 2);
    const Tally running = hold(Key::W, 3);
    EXPECT_GT(running.meanWalkSpeed, 25);
    EXPECT_EQ(running.jumps, 0);
    hold(Key::E, 1);
    EXPECT_LT(motion.shoulderAngle, -20);
    hold(Key::Z, 1);
    EXPECT_GT(motion.headAngle, 20);
    // The walking key was let go two holds earlier, so two seconds have passed for the walk to
    // end.
    EXPECT_FALSE(motion.isWalking);
}

TEST_F(GestureTest, InAMenuTheStandInPointsWhereTheMouseIs) {
    services.body = std::make_unique<platform::DeskBody>(services.input, services.screen);
    // This flag is static and outlives the test; the constructor of ModuleTest sets it back to
    // false for the next one.
    MotionModuleV2::isInMenu = true;
    Object& pointer = root.AddChild("Pointer");
    pointer.Add<HandPointer>();
    services.input.pointer = {1200, 80};
    Pass(4);
    EXPECT_THAT(pointer.Position(), IsNear(Vec3(700, -350, 0), 2.F));
}

TEST_F(GestureTest, InAGameTheStandInHoldsItsRightHandUnderTheMouse) {
    services.body = std::make_unique<platform::DeskBody>(services.input, services.screen);
    // A game's camera that looks at the body from in front and above, so that the picture bends.
    root.AddChild("Camera", {0, 2, -10}).Add<Camera>(CameraOptions{.fieldOfView = 50}).object.tag =
        "MainCamera";
    motion.object.SetLocalScale(0.006F);
    const Camera& camera = *Camera::Main(world);
    // Projects the hand as the module placed it, so the comparison is made in screen units, where
    // the mouse lives.
    const auto onScreen = [&] { return Vec2(camera.WorldToScreen(motion._rightHand->Position())); };
    Pass(3);
    const Vec2 shoulder = motion.BodyPosition(RightShoulder);
    for (const Vec2& reach : {Vec2(250, 150), Vec2(100, 300), Vec2(300, -150), Vec2(0, -250)}) {
        // The target is built backwards from a place in the module's own plane: shoulder plus
        // reach, through the hand's parent into the world, then through the camera. The mouse is
        // thus put where a hand at that reach would appear, bent picture included.
        const Vec2 wanted(
            camera.WorldToScreen(motion._rightHand->Parent()->TransformPoint(Vec3(shoulder + reach, 0))));
        services.input.pointer = wanted;
        Pass(2);
        EXPECT_LT(glm::distance(onScreen(), wanted), 6) << "reach " << reach.x << ", " << reach.y;
    }
}

TEST_F(GestureTest, ACircleGestureComponentWatchesOnlyTheHandsThatItIsToldTo) {
    auto& gesture = root.AddChild("Pedals").Add<CircleGesture>();
    // The left hand keeps its default setting. The right one circles the other way, so any leak
    // from it would show up as clockwise turns.
    gesture._handCircleGestureR = false;
    int clockwise = 0;
    int counterclockwise = 0;
    gesture.onCircleClockwise.Connect(root, [&] { ++clockwise; });
    gesture.onCircleCounterclockwise.Connect(root, [&] { ++counterclockwise; });
    auto feed = std::make_unique<platform::SkeletonFeed>();
    // Set before the feed is handed over, as the move leaves `feed` null. One circle a second for
    // ten seconds makes about ten on each side, of which at least eight must be counted for the
    // left.
    feed->skeleton.intent = {.leftArm = {.circlesPerSecond = -1}, .rightArm = {.circlesPerSecond = 1}};
    services.body = std::move(feed);
    Pass(10);
    EXPECT_GE(counterclockwise, 8);
    EXPECT_LE(clockwise, 1);
}

TEST(CircleDetector, StrokesAndZigzagsAreNotCircles) {
    CircleDetector stroke;
    CircleDetector zigzag;
    for (int i = 0; i < 100; ++i) {
        const auto step = static_cast<float>(i);
        EXPECT_EQ(stroke.Step({step, 0}), Circle::None);
        // The zigzag runs 0, 1, 2, 3, 4, 3, 2, 1, 0 along one line. It reverses and comes back to
        // its start as a circle does, but encloses no area.
        EXPECT_EQ(zigzag.Step({PingPong(step, 4), 0}), Circle::None);
    }
}

TEST(CircleDetector, ATurnNeedsThreePoints) {
    const platform::ErrorCapture log;
    const Vec2 straight[] = {{0, 0}, {1, 0}, {2, 0}};
    // Three points in a line have no turn at all and count as clockwise. They raise no error
    // either, since the list below holds just the one from the two-point call.
    EXPECT_TRUE(IsClockwise(straight));
    EXPECT_FALSE(IsClockwise(std::span(straight).first(2)));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The list must have at least three points"));
}

}  // namespace
}  // namespace trellis
