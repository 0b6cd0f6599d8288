/*
 * Tests the bodies that can stand in for a player: a skeleton that moves towards an intent within
 * limits, and the feeds that turn a skeleton, a recorded clip or the keyboard into poses. A test
 * of motion sets an intent or presses a key, lets time pass in frames of a sixtieth of a second,
 * and then compares points of the pose with each other or with constants of the skeleton. Nothing
 * waits for real time, so a test has to step or poll as many frames as the motion needs before it
 * looks.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/body/clip_feed.h"
#include "platform/body/desk_body.h"
#include "platform/body/simulated_feeds.h"
#include "platform/services.h"

namespace trellis::platform {
namespace {

using enum BodyPointIndex;
constexpr float kFrame = 1 / 60.F;

// Runs whole frames until their summed time reaches `seconds`, so the last one may end slightly
// past it.
void Move(Skeleton& skeleton, float seconds) {
    for (float time = 0; time < seconds; time += kFrame) skeleton.Step(kFrame);
}

float Span(const BodyPose& pose, BodyPointIndex a, BodyPointIndex b) {
    return glm::distance(pose[a], pose[b]);
}

TEST(Skeleton, StandsWhereAPlayerShould) {
    EXPECT_NEAR(StandingPose()[Nose].y, 380, 5);
    EXPECT_NEAR(StandingPose()[LeftAnkle].y, -460, 1);
    EXPECT_GT(StandingPose()[RightWrist].x, StandingPose()[RightShoulder].x);
    EXPECT_GT(StandingPose()[RightEye].x, StandingPose()[LeftEye].x);
}

TEST(Skeleton, ReachesWhatIsAskedOfIt) {
    Skeleton skeleton;
    // Arm angles are in degrees from the positive x axis, and both belong to the picture, not to
    // each other: 180 points the upper arm towards negative x, and 90 points the forearm straight
    // up, as the last two checks say. Were the forearm's angle relative to the upper arm, it would
    // point down, at 270.
    skeleton.intent = {.x = -200,
                       .leftArm = {.angles = ArmAngles{180, 90}},
                       .rightArm = {.hand = glm::vec2(60, 400)},
                       .rightFoot = glm::vec2(20, -300)};
    Move(skeleton, 1);
    const BodyPose& pose = skeleton.Pose();
    EXPECT_LT(glm::distance(pose[RightWrist], {60, 400}), 1);
    EXPECT_LT(glm::distance(pose[RightAnkle], {20, -300}), 1);
    EXPECT_LT(glm::distance(pose[LeftElbow], pose[LeftShoulder] - glm::vec2(Skeleton::kUpperArm, 0)), 1);
    EXPECT_LT(glm::distance(pose[LeftWrist], pose[LeftElbow] + glm::vec2(0, Skeleton::kForearm)), 1);
}

class SkeletonLimits : public testing::TestWithParam<BodyLimits> {};

INSTANTIATE_TEST_SUITE_P(, SkeletonLimits, testing::Values(BodyLimits{}, NoviceProfile(1).limits));

TEST_P(SkeletonLimits, NoWishTakesItBeyondThem) {
    const BodyLimits& limits = GetParam();
    Skeleton skeleton(limits);
    BodyChance chance(7);
    const glm::vec2 anywhere(3000);
    float highestJump = 0;
    // About 333 seconds of motion, with a new wish every 25 frames, so 800 wishes in all. Many
    // come while the last movement is still under way, which puts the limits to the test in the
    // middle of a jump or a step too.
    for (int frame = 0; frame < 20000; ++frame) {
        if (frame % 25 == 0) {
            skeleton.intent = {.x = chance.Between(-900, 900),
                               .lean = chance.Between(-200, 200),
                               .squat = chance.Between(-2, 2),
                               .jump = chance.Between(0, 1) < 0.3F,
                               .jumpHeight = 1000,
                               .rightArm = {.hand = chance.Within(anywhere), .speed = 1e6},
                               .leftFoot = chance.Within(anywhere),
                               .rightFoot = chance.Within(anywhere)};
        }
        // A copy, so that Step cannot change it before the two poses are compared.
        const BodyPose before = skeleton.Pose();
        skeleton.Step(kFrame);
        const BodyPose& pose = skeleton.Pose();
        // A hand goes along with a shoulder that moves faster than it could on its own.
        const float shoulderStep = glm::distance(pose[RightShoulder], before[RightShoulder]);
        ASSERT_LE(glm::distance(pose[RightWrist], before[RightWrist]),
                  std::max(limits.handSpeed * kFrame, shoulderStep) + 0.1F);
        ASSERT_LE(std::abs(pose[LeftHip].x - before[LeftHip].x), limits.stepSpeed * kFrame + 0.1F);
        ASSERT_LE(Span(pose, RightShoulder, RightElbow), Skeleton::kUpperArm + 1);
        ASSERT_LE(Span(pose, RightElbow, RightWrist), Skeleton::kForearm + 1);
        ASSERT_LE(Span(pose, LeftHip, LeftKnee), Skeleton::kThigh + 1);
        ASSERT_LE(Span(pose, LeftKnee, LeftAnkle), Skeleton::kShin + 1);
        // The lower ankle counts: a skeleton that lifts one foot has a height of 0 and need not be
        // airborne.
        const float height = std::min(pose[LeftAnkle].y, pose[RightAnkle].y) - Skeleton::kFloorY;
        ASSERT_TRUE(skeleton.IsAirborne() || height <= 1);
        highestJump = std::max(highestJump, height);
    }
    // Bounded from both sides: a wish for 1000 must be cut to the limit, and the limit must be
    // reached.
    EXPECT_NEAR(highestJump, limits.jumpHeight, 2);
}

// A child where an adult stands, and an adult far away: the same body at a smaller size, on the same floor,
// that goes where it is pointed in the picture as far as its own limbs reach.
TEST(Skeleton, OfAnotherSizeIsTheSameBodyScaledAndReachesWhatItCan) {
    for (const float size : {0.6F, 0.45F}) {
        Skeleton skeleton({}, size);
        EXPECT_EQ(skeleton.Size(), size);
        for (const BodyPointIndex point : {Nose, LeftWrist, RightKnee, LeftFootIndex}) {
            // Scaling keeps kSizeAnchor in place: a point 100 units from it at full size is 60
            // units from it at size 0.6.
            const glm::vec2 full = StandingPose()[point] - Skeleton::kSizeAnchor;
            EXPECT_LT(glm::distance(skeleton.Pose()[point] - Skeleton::kSizeAnchor, full * size), 0.5F);
        }
        // The left hand is asked to go further than the arm reaches, the right hand to a place
        // within reach at both sizes.
        skeleton.intent = {
            .x = 150, .leftArm = {.hand = glm::vec2(0, 900)}, .rightArm = {.hand = glm::vec2(260, -60)}};
        Move(skeleton, 2);
        const BodyPose& pose = skeleton.Pose();
        EXPECT_NEAR((pose[LeftHip].x + pose[RightHip].x) / 2, 150, 1) << size;
        EXPECT_NEAR(pose[LeftAnkle].y, Skeleton::kFloorY, 1) << size;
        EXPECT_LT(glm::distance(pose[RightWrist], {260, -60}), 1) << size;
        // Out of reach: stretched towards it.
        EXPECT_NEAR(Span(pose, LeftShoulder, LeftWrist), Skeleton::kArmReach * size, 1) << size;
        EXPECT_NEAR(Span(pose, LeftShoulder, LeftElbow), Skeleton::kUpperArm * size, 1) << size;
    }
}

TEST(SkeletonFeed, ReportsFifteenTimesASecondLateAndJittering) {
    SkeletonFeed feed;
    // Too far to arrive during the test, so the skeleton keeps walking at its top speed. That
    // makes the pose of 0.1 seconds ago computable: it lies kMaxStepSpeed * 0.1 behind the present
    // one.
    feed.skeleton.intent.x = 1e4;
    int poses = 0;
    float worstError = 0;
    for (int frame = 0; frame < 606; ++frame) {
        const std::optional<BodyPose> pose = feed.Poll(kFrame);
        if (!pose) continue;
        ++poses;
        const float truthThen = feed.skeleton.Pose()[Nose].x - kMaxStepSpeed * 0.1F;
        worstError = std::max(worstError, std::abs((*pose)[Nose].x - truthThen));
    }
    // 606 frames are 10.1 seconds. The first 0.1 goes by before a late pose can arrive, and the
    // other 10 bring 15 poses each.
    EXPECT_NEAR(poses, 150, 1);
    // The jitter has to be there as well as stay small: a feed without it would give 0 and fail.
    EXPECT_NEAR(worstError, 4, 0.3);
}

class ClipFeedTest : public testing::Test {
protected:
    ~ClipFeedTest() override { std::filesystem::remove(file); }

    // The time, then the same value for x and y of each body point, so that a test may look at any
    // point it likes.
    static std::string Row(float time, float value) {
        std::string row = std::to_string(time);
        for (int i = 0; i < 2 * kBodyPointCount; ++i) row += "," + std::to_string(value);
        return row + "\n";
    }

    ClipFeed Open(const std::string& rows) const {
        // The stream is a temporary that closes at the end of this statement, so the rows are on
        // the disk before the feed opens the file.
        std::ofstream(file) << "t,x0,y0\n" << rows;
        return ClipFeed(file);
    }

    // The process id keeps test programs that run side by side from sharing a clip.
    const std::filesystem::path file = testing::TempDir() + "clip_" + std::to_string(getpid()) + ".csv";
};

TEST_F(ClipFeedTest, PlaysEachRowOnceAndLoops) {
    ClipFeed feed = Open(Row(0, 1) + Row(0.1F, 2));
    std::vector<float> seen;
    // 19 frames are about 0.32 seconds. Four poses in that time fit a loop of 0.2 seconds: the
    // last row also lasts 0.1 before the clip starts over.
    for (int frame = 0; frame < 19; ++frame) {
        if (const auto pose = feed.Poll(kFrame)) seen.push_back((*pose)[RightFootIndex].y);
    }
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 1, 2));
}

TEST_F(ClipFeedTest, PlaysTheMotionOfAPlayerOfAnotherSize) {
    std::ofstream(file) << "t,x0,y0\n" << Row(0, 40);
    const std::optional<BodyPose> pose = ClipFeed(file, 0.5F).Poll(kFrame);
    ASSERT_TRUE(pose);
    EXPECT_EQ((*pose)[Nose], Skeleton::kSizeAnchor + (glm::vec2(40) - Skeleton::kSizeAnchor) * 0.5F);
}

TEST_F(ClipFeedTest, RefusesWhatIsNotAClip) {
    // In turn: no rows, a row with too few columns, times that run backwards, and coordinates or a
    // time close to the largest float. The last three are still finite, so a check for infinity
    // alone would let them through.
    for (const std::string& rows : {std::string(), std::string("0,1,2\n"), Row(1, 0) + Row(0, 0),
                                    Row(0, 3.4e38F), Row(0, -3.4e38F), Row(3.4e38F, 0)}) {
        EXPECT_THROW(Open(rows), std::runtime_error) << rows;
    }
    EXPECT_THROW(ClipFeed("no such file"), std::runtime_error);
}

TEST(DeskBody, ATapOfAOrDIsOneStepAndAHeldKeyKeepsTheBodyInThePicture) {
    Input input;
    const Screen screen;
    DeskBody body(input, screen);
    const auto run = [&](float seconds) {
        for (float time = 0; time < seconds; time += kFrame) {
            // Poll comes before EndFrame, so a key that was pressed and let go before run() is
            // still seen in its first frame.
            body.Poll(kFrame);
            input.EndFrame();
        }
    };
    const auto hips = [&] {
        return (body.skeleton.Pose()[LeftHip].x + body.skeleton.Pose()[RightHip].x) / 2;
    };
    run(3);
    const float standing = hips();
    // Pressed and let go within one frame, as a quick tap is.
    const std::pair<Key, float> taps[] = {{Key::D, 1}, {Key::D, 2}, {Key::A, 1}, {Key::A, 0}};
    // The second number is where the body stands after the tap, in steps from the start, not how
    // far that tap moves it: two taps of D lead to 300, and two of A back to 0.
    for (const auto& [key, steps] : taps) {
        input[key].Set(true);
        input[key].Set(false);
        run(1);
        EXPECT_NEAR(hips() - standing, steps * 150, 15) << steps;
    }
    for (const Key key : {Key::D, Key::A}) {
        input[key].Set(true);
        for (int second = 0; second < 4; ++second) {
            run(1);
            for (const glm::vec2& point : body.skeleton.Pose())
                EXPECT_LT(std::abs(point.x), kBodySpaceSize.x / 2) << "after " << second + 1 << " s";
        }
        input[key].Set(false);
        EXPECT_GT(std::abs(hips() - standing), 300) << "a held key did not walk";
    }
}

}  // namespace
}  // namespace trellis::platform
