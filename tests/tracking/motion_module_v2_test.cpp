/*
 * Checks the module's life from recognition through count-down, play, pause and restart, mostly by
 * moving single points of `pose` and letting time pass. Many waits stop just before and just after
 * a moment that matters, which pins it down without reading a timer. The pause tests lean on state
 * that carries over from step to step, so their steps can't be reordered. The last tests cover
 * what follows the body: the hand image, a follower and a pointer.
 */
#include "tracking/body_follower.h"
#include "tracking/hand_pointer.h"
#include "tracking/module_test.h"
#include "tracking/picture_layer.h"
#include "tracking/view/calibration.h"

namespace trellis {
namespace {

using MotionModuleV2Test = ModuleTest;

TEST_F(MotionModuleV2Test, RecognisesOnceEveryConfirmingPointHasMetItsMarker) {
    pose[Nose] = {300, 100};
    // Both points miss by little: the wrist's limit lies between 74 and 76 from its marker, and
    // the nose's between a y of 100 and 101 at this x.
    pose[RightWrist] = kOutlineWrist + Vec2(76, 0);
    Pass(5);
    EXPECT_THAT(motion._bodyPointDetected, testing::Each(false));
    // Until a point is detected it rests on its marker and doesn't follow the feed.
    EXPECT_THAT(motion.BodyPosition(RightWrist), IsNear(kOutlineWrist, 0.1F));

    pose[RightWrist] = kOutlineWrist + Vec2(74, 0);
    pose[Nose] = {300, 101};
    Frames(2);
    // A detected point follows the feed from then on and stays detected away from its marker. The
    // left wrist is still missing, so the player isn't recognised yet.
    pose[RightWrist] = {0, 0};
    Frames(2);
    EXPECT_EQ(motion.BodyPosition(RightWrist), Vec2(0, 0));
    EXPECT_FALSE(motion.IsRecognised());

    pose[LeftWrist] = kOutlineWrist * Vec2(-1, 1);
    // The start falls between 3.4 and 3.7 seconds after the last marker is met, which leaves time
    // for the count-down.
    Pass(3.4F);
    EXPECT_TRUE(motion.IsRecognised());
    EXPECT_EQ(host.starts, 0);
    Pass(0.3F);
    EXPECT_EQ(host.starts, 1);
}

TEST_F(MotionModuleV2Test, AGameAskedForBeforeRecognitionStartsOnceAfterIt) {
    motion.ReStartModuel(false);
    Pass(5);
    EXPECT_EQ(host.starts, 0);
    // Recognise itself asserts that there was exactly one start, so a second one from the early
    // request would fail there.
    Recognise();
}

TEST_F(MotionModuleV2Test, SkippingRecognitionFollowsAtOnceAndStartsNothing) {
    // A second module with a host of its own, beside the fixture's, reading the same feed.
    Object& other = BuildMotionModule(root, std::make_unique<Host>());
    auto& skipping = other.Require<MotionModuleV2>();
    skipping._skipRecognitionStage = true;
    other.SetActive(true);
    skipping.ReStartModuel(true);
    Pass(5);
    // The wrist hangs at the standing pose and never went to its marker, so an exact match means
    // that the module follows without detection.
    EXPECT_EQ(skipping.BodyPosition(RightWrist), pose[RightWrist]);
    EXPECT_EQ(static_cast<const Host&>(skipping.Host()).starts, 0);
}

TEST_F(MotionModuleV2Test, ARestartReplacesTheCountDownThatIsRunning) {
    Recognise();
    host.english = false;
    motion.ReStartModuel(false);
    Pass(2);
    EXPECT_TRUE(motion._countDown->IsActive());
    // The language is asked of the host, and one of the two count-downs is shown.
    EXPECT_FALSE(motion._countDownEN->IsActive());

    // The short form takes about a second: no start at 0.9, one at 1.1.
    motion.ReStartModuel(true);
    EXPECT_FALSE(motion._countDown->IsActive());
    Pass(0.9F);
    EXPECT_EQ(host.starts, 1);
    Pass(0.2F);
    EXPECT_EQ(host.starts, 2);
    // Long enough for the replaced count-down to have run out as well; had it survived, there
    // would be a third start.
    Pass(5);
    EXPECT_EQ(host.starts, 2);
}

TEST_F(MotionModuleV2Test, PausesAtTheThirdRealSecondOutOfThePictureAndResumesInTheInnerBox) {
    Recognise();
    const auto hold = [&](Vec2 head, float seconds) {
        pose[Nose] = head;
        Pass(seconds);
        return host.paused;
    };
    // The game's clock runs at triple speed here and almost stands still below, yet the pause
    // keeps to the same seconds.
    world.Time().SetScale(3);
    // The outer box includes its edge: 700 and 550 are inside, while 701, -151 and 551 are out.
    EXPECT_FALSE(hold({700, 550}, 4));
    EXPECT_FALSE(hold({701, 0}, 2));
    // One second inside clears the two that were counted, so the next two seconds outside begin
    // from zero.
    EXPECT_FALSE(hold({0, 0}, 1));
    world.Time().SetScale(0.01F);
    EXPECT_FALSE(hold({0, -151}, 2));
    // The third second in a row, though the head left by another side: the count doesn't care
    // where.
    EXPECT_TRUE(hold({0, 551}, 1));
    EXPECT_TRUE(motion.reCalibrationCam->IsActive());
    // Coming back takes the smaller box. An x of 400 is within the outer one but doesn't resume;
    // 399 does.
    EXPECT_TRUE(hold({400, 0}, 2));
    EXPECT_FALSE(hold({399, 449}, 1));
    EXPECT_FALSE(motion._bodyOutline->IsActive());
    EXPECT_TRUE(hold({-701, 0}, 1)) << "the count survives a pause";
}

// The outline's markers and the head's box are fixed places in the picture. A child where an adult
// stands, or a player far from the camera, who misses them is not in the wrong place but too small in it.
TEST_F(MotionModuleV2Test, AsksAPlayerTooSmallForTheOutlineOrTheHeadsBoxToComeCloser) {
    const auto ofSize = [](float size) { return platform::Skeleton({}, size).Pose(); };
    pose = ofSize(0.6F);
    Pass(2);
    EXPECT_FALSE(motion.IsRecognised());
    EXPECT_STREQ(CurrentCalibration(motion).adviceKey, "tracking.closer");

    Recognise();
    const struct {
        float size;
        // The same low head gets different advice by the player's size. The middle player shows
        // that the advice changes to and fro while the pause goes on.
        const char* advice;
    } kPlayers[] = {{1, "tracking.comeBack"}, {0.45F, "tracking.closer"}, {1, "tracking.comeBack"}};
    for (const auto& [size, advice] : kPlayers) {
        pose = ofSize(size);
        // Below the box for each of these sizes, so the head is out and size alone decides the
        // advice.
        pose[Nose].y = -200;
        Pass(4);
        EXPECT_TRUE(host.paused) << size;
        EXPECT_STREQ(CurrentCalibration(motion).adviceKey, advice) << size;
    }
}

// A game whose own fixed rules miss the moves of a small player asks for a larger one while it plays.
TEST_F(MotionModuleV2Test, AsksAPlayerSmallerThanTheGameNeedsToComeCloserWhileItPlays) {
    Recognise();
    pose = platform::Skeleton({}, 0.7F).Pose();
    Pass(2);
    EXPECT_STREQ(motion.SizeAdvice(), "") << "a game that serves any size";
    host.smallest = 0.8F;
    // No frame has run since the host's answer changed, so the advice asks the host anew at the
    // call.
    EXPECT_STREQ(motion.SizeAdvice(), "tracking.closer");
    pose = platform::StandingPose();
    Pass(2);
    EXPECT_STREQ(motion.SizeAdvice(), "");
    // Being too small brings advice during play but no pause.
    EXPECT_FALSE(host.paused);
}

// A child runs and jumps as briskly as a grown-up, only smaller in the picture.
TEST_F(MotionModuleV2Test, ReadsTheWalkAndTheJumpInThePlayersOwnSize) {
    Recognise();
    int jumps = 0;
    motion.onJumped.Connect(motion, [&] { ++jumps; });
    std::vector<float> speeds;
    for (const float size : {1.F, 0.6F}) {
        const BodyPose standing = platform::Skeleton({}, size).Pose();
        pose = standing;
        Pass(2);
        float fastest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            // The knees move against each other: as one rises by `lift`, the other sinks from the
            // full height. That height is 60 for the first player and 36 for the one of size 0.6.
            const float lift = 60 * size * std::abs(std::sin(frame * 0.2F));
            pose[LeftKnee].y = standing[LeftKnee].y + lift;
            pose[RightKnee].y = standing[RightKnee].y + 60 * size - lift;
            Frames(1);
            fastest = std::max(fastest, motion.walkSpeed);
        }
        speeds.push_back(fastest);
        pose = standing;
        Pass(2);
        // Above a child's share of the threshold, below a grown-up's.
        pose[LeftAnkle].y += 20;
        // For a body of size 0.6, a rise of 20 is like 20 / 0.6 = 33 for a grown-up, so the same
        // movement is a jump for one and not for the other.
        pose[RightAnkle].y += 20;
        Pass(0.5F);
    }
    EXPECT_NEAR(speeds[1], speeds[0], speeds[0] * 0.15F);
    EXPECT_GT(speeds[0], 25);
    EXPECT_EQ(jumps, 1) << "only the child's";
}

TEST_F(MotionModuleV2Test, TheCountOfAPauseOutlivesTheGameAndPausesTheMenuAtTheNextCheckOut) {
    Recognise();
    pose[Nose] = {900, 0};
    Pass(3.1F);
    ASSERT_TRUE(host.paused);
    pose[Nose] = {0, 0};
    // The check that ends the pause leaves the count at three; it takes a further check inside to
    // clear it.
    Pass(1.1F);
    ASSERT_FALSE(host.paused);

    motion.EndGame();
    MotionModuleV2::isInMenu = true;
    motion.ReStartModuel(true);
    pose[Nose] = {0, 600};
    Pass(2);
    EXPECT_TRUE(host.paused) << "a count of three from the game, at the first check after the restart";
    pose[Nose] = {0, 0};
    Pass(1.1F);
    EXPECT_FALSE(host.paused);
    // This second gives the check that clears the count. Without it the next step outside would
    // pause at once, as the one above did.
    Pass(1);
    pose[Nose] = {0, 600};
    Pass(5);
    EXPECT_FALSE(host.paused) << "the menu counts nothing, and the check inside cleared the count";
}

TEST_F(MotionModuleV2Test, APlayerWhoWalksOffDuringACountDownIsPausedAtTheGamesFirstCheck) {
    Recognise();
    motion.ReStartModuel(false);
    pose[Nose] = {-800, 0};
    // The count-down ends between 3.45 and 3.55 seconds. The seconds outside are counted during
    // it, so a single check after the start is enough to pause.
    Pass(3.45F);
    EXPECT_FALSE(host.paused) << "a count-down is not paused";
    Pass(0.1F);
    ASSERT_EQ(host.starts, 2);
    Pass(1.01F);
    EXPECT_TRUE(host.paused);
}

TEST_F(MotionModuleV2Test, APauseEndsWithItsGameOnlyWhenTheNextOneTakesOver) {
    Recognise();
    pose[Nose] = {900, 0};
    Pass(3.1F);
    motion.EndGame();
    Pass(2);
    EXPECT_TRUE(host.paused && motion.reCalibrationCam->IsActive()) << "until the player is back";
    // The player is still outside; the restart lifts the pause by itself, before a frame has run.
    motion.ReStartModuel(true);
    EXPECT_FALSE(host.paused || motion.reCalibrationCam->IsActive());
}

TEST_F(MotionModuleV2Test, ALandmarkThatIsNotFiniteLeavesItsPointWhereItWas) {
    Recognise();
    const BodyPose before = pose;
    pose[Nose].x = NAN;
    // One bad coordinate is enough: the whole point stays, its finite x included. The right wrist
    // in the same pose still moves.
    pose[LeftWrist].y = INFINITY;
    pose[RightWrist] = {10, 20};
    Frames(2);
    EXPECT_EQ(motion.BodyPosition(Nose), before[Nose]);
    EXPECT_EQ(motion.BodyPosition(LeftWrist), before[LeftWrist]);
    // A hundred units of the pose make one unit of the world.
    EXPECT_THAT(motion._bodyPoints[16]->Position(), IsNear(Vec3(0.1F, 0.2F, 0), 1e-5F));
}

TEST_F(MotionModuleV2Test, TheAfterStartSettingsFollowStartGame) {
    motion._showShadowAfterStart = motion._changeModulePosAfterStart = true;
    motion._hideBodyPointsAfterStart = motion._useAllBodyPointsAfterStart = true;
    motion._modulePosAfterStart = {1, 2, 3};
    // Switched off by hand, to see that using all points brings it back. Hiding acts on the
    // renderer instead, so a hidden point can remain active.
    Object& knee = motion._bodyPoints[LeftKnee]->SetActive(false);
    Recognise();
    EXPECT_TRUE(motion._maskSettings->IsShadow());
    EXPECT_EQ(motion._maskSettings->Alpha(), 0.5F);
    EXPECT_EQ(motion._moduleRect->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(knee.IsActive());
    EXPECT_FALSE(motion._headPos->Require<BodyPointRenderer>().IsEnabled());
}

TEST_F(MotionModuleV2Test, TheHandImageFollowsTheRightHandUntilTheGameEnds) {
    Recognise();
    motion.ShowHideHand(true);
    Pass(1.5F);
    EXPECT_THAT(Vec2(motion.rHandImg->LocalPosition()), IsNear(pose[RightWrist], 0.1F));
    motion.EndGame();
    EXPECT_FALSE(motion.rHandImg->IsActive());
}

TEST_F(MotionModuleV2Test, APictureModeEndsWithItsOwner) {
    Object& game = root.AddChild("Game");
    motion.ShowPicture(PictureMode::Backdrop, game);
    EXPECT_EQ(motion.CurrentPictureMode(), PictureMode::Backdrop);
    game.Destroy();
    // The mode falls back once a frame has run after the owner went.
    Frames(1);
    EXPECT_EQ(motion.CurrentPictureMode(), PictureMode::Corner);
}

TEST_F(MotionModuleV2Test, AFollowerGlidesToItsMappedPoint) {
    Recognise();
    Object& glove = root.AddChild("Glove");
    glove.Add<BodyFollower>(BodyMapping{.scale = {0.02F, 0.01F}, .offset = {1, 0, 5}, .max = {100, 2}});
    // Lets the follower take its place at the standing wrist first, so that the glide has
    // somewhere to start.
    Frames(1);
    pose[RightWrist] = {400, 300};
    Frames(2);
    EXPECT_THAT(glove.Position().x, testing::AllOf(testing::Gt(4.1F), testing::Lt(8.F)));
    Pass(0.5F);
    // x is 400 * 0.02 + 1 = 9. y would be 300 * 0.01 = 3 but is held at its maximum of 2, and z is
    // the offset alone.
    EXPECT_THAT(glove.Position(), IsNear(Vec3(9, 2, 5), 0.01F));
}

TEST_F(MotionModuleV2Test, AChildOffCentrePointsAtTheScreensCornerWithinArmsReach) {
    Recognise();
    Object& pointer = root.AddChild("Pointer");
    pointer.Add<HandPointer>();
    Pass(1);
    EXPECT_LT(pointer.Position().y, -500) << "a hanging hand points at nothing";

    constexpr float kChildSize = 0.6F;
    // The whole body shrinks about the origin and then moves 300 to the left, so a pointer that
    // measured from the picture's centre or by an adult's arm would miss.
    for (Vec2& point : pose) point = point * kChildSize + Vec2(-300, 0);
    // The direction (-0.8, 0.6) has length one, so the wrist is at nine tenths of this child's
    // reach, up and to the left.
    pose[RightWrist] =
        pose[RightShoulder] + 0.9F * kChildSize * platform::Skeleton::kArmReach * Vec2(-0.8F, 0.6F);
    Pass(3);
    EXPECT_LE(pointer.Position().x, -800);
    EXPECT_GE(pointer.Position().y, 450);
}

}  // namespace
}  // namespace trellis
