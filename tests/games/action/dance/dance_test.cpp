/*
 * Plays the dance game on its different levels, with a bot or with arms set to fixed angles, and
 * checks the scoring, the flying points, the dancer's mirroring and the course of a set. DancePlay
 * listens to the controller's poseChecked signal and keeps the points of each comparison, and
 * NextCheck waits for the next one. Points reach the HUD score only when their flight ends, so the
 * tests let time pass before they read it. The last case samples the dancer's arms at each
 * comparison to count the poses of a level.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "frame/hud/hud_canvas.h"
#include "frame/hud/point_mover.h"
#include "games/action/dance/game_controller_dance_pose.h"
#include "support/drawn_area.h"
#include "support/game_play.h"

namespace trellis::DancePose {
namespace {

class DancePlay : public GamePlay {
public:
    explicit DancePlay(int level) : GamePlay("dance", level) {
        // The callback keeps a pointer to this object and writes to checks, which is already built
        // when the constructor's body runs.
        game.poseChecked.Connect(game, [this](int points, int /*most*/) { checks.push_back(points); });
    }

    int NextCheck() {
        // Older results are dropped first, so the value returned belongs to a comparison made
        // during this wait. After 12 seconds without one the test is marked as failed, and -1 is
        // returned instead of reading from an empty list.
        checks.clear();
        EXPECT_TRUE(PassUntil([&] { return !checks.empty(); }, 12));
        return checks.empty() ? -1 : checks.back();
    }

    GameController_DancePose& game = Find<GameController_DancePose>();
    std::vector<int> checks;
};

// A point flies from where it is given, at half its size and 70 units further back, and scores when it lands.
TEST(Dance, AMatchedSegmentFliesItsPointToTheStarBar) {
    DancePlay play(1);
    HudCanvas& hud = play.Hud();
    const Vec3 from{-3.5F, 1.4F, 0.6F};
    play.game.GivePoint(from, 3);
    const std::vector<PointMover*> points = hud.object.GetAllInChildren<PointMover>();
    ASSERT_EQ(points.size(), 1U);
    const Vec3 at = points[0]->object.LocalPosition();
    // The position is compared in the HUD's own space, where the point starts 70 units further
    // back along z.
    EXPECT_EQ(at, hud.object.InverseTransformPoint(from) - Vec3(0, 0, 70));
    EXPECT_FLOAT_EQ(points[0]->_coin_Icon->LocalScale().x, 0.5F);
    play.Pass(1.5F);
    // The point is still in flight after 1.5 seconds and must have landed after 3.8, bringing all
    // 3 points at once.
    EXPECT_EQ(hud.Score(), 0);
    play.Pass(2.3F);
    EXPECT_EQ(hud.Score(), 3);
}

// The dancer is what the player copies.
TEST(Dance, ThePointsThatAMatchEarnsNeverHideTheDancer) {
    DancePlay play(0);
    play.UseBot(MakeBotFor("dance"));
    const Camera& camera = *Camera::Main(play.GetWorld());
    int covering = 0;
    // The condition always gives false, so this runs for the full 30 seconds and serves to look at
    // each step; the result of the wait has no meaning.
    play.PassUntil(
        [&] {
            const std::vector<Rect> points = FlyingPoints(play.Hud());
            if (points.empty()) return false;
            const Rect dancer = DrawnRect(camera, play.game.dancerAnim->object);
            for (const Rect& point : points) covering += Overlap(point, dancer);
            return false;
        },
        30);
    // Each counts when it lands.
    play.Pass(4);
    // Without this the next check would also pass if no point had ever flown.
    EXPECT_GT(play.Hud().Score(), 50);
    EXPECT_EQ(covering, 0);
}

TEST(Dance, AYogaPostureIsComparedOnceWhileFrozenAndGivesUpToFive) {
    DancePlay play(1);
    // The two angles are those of the upper arm and the forearm, with 0 pointing to one side and
    // 180 to the other. Both arms are held straight out, except for a right forearm 25 degrees too
    // low, which costs one point of five.
    play.Body().leftArm.angles = {180, 180};
    play.Body().rightArm.angles = {0, -25};
    EXPECT_EQ(play.NextCheck(), 4) << "the right forearm is too low";
    // These three have to be read right after the comparison, while the dancer is still frozen.
    EXPECT_EQ(play.game.dancerAnim->speed, 0);
    EXPECT_EQ(play.game.music->volume, 0);
    EXPECT_EQ(play.game.spotlight->intensity, 9.5F);

    // Both arms are raised alike, 41 degrees to either side of the vertical. This earns the full
    // 5, which with the 4 from before makes the 9 below.
    play.Body().leftArm.angles = {131, 131};
    play.Body().rightArm.angles = {49, 49};
    EXPECT_EQ(play.NextCheck(), 5);
    play.Pass(4);
    EXPECT_EQ(play.Hud().Score(), 9);
}

TEST(Dance, TheDancerIsThePlayersMirrorImage) {
    // The first pair tilts the arms the same way as the dancer and earns 4; the second tilts them
    // the opposite way and earns nothing.
    for (const auto& [rise, points] : {std::pair{28.F, 4}, {-28.F, 0}}) {
        DancePlay play(2);
        const auto height = [&](BodyPointIndex point) {
            return play.game.dancerBodyPoints[point]->Position().y;
        };
        play.Pass(1.5F);
        // The sign follows the dancer's higher wrist, so the test doesn't depend on which side the
        // first pose raises.
        const float tilt =
            height(BodyPointIndex::RightWrist) > height(BodyPointIndex::LeftWrist) ? rise : -rise;
        // The dancer is seen along another axis, so left and right on the screen are z in the
        // world.
        const auto onScreenX = [&](BodyPointIndex point) {
            return play.game.dancerBodyPoints[point]->Position().z;
        };
        EXPECT_GT(onScreenX(BodyPointIndex::RightWrist), onScreenX(BodyPointIndex::LeftWrist));
        play.Body().rightArm.angles = {tilt, tilt};
        // Adding 180 makes the two arms one straight line: with a tilt of 28 the right arm points
        // to 28 and the left to 208, one hand up and the other down.
        play.Body().leftArm.angles = {180 + tilt, 180 + tilt};
        EXPECT_EQ(play.NextCheck(), points);
    }
}

TEST(Dance, TheSetIsDancedSlowlyThenFasterAndThenEnds) {
    DancePlay play(0);
    float expected = 0;
    for (const float speed : {0.6F, 0.8F}) {
        expected += 1;
        // Each round takes 1 second plus its clips. A clip of 6 seconds at speed 0.6 lasts 10,
        // which counts as 2 * (10 + 0.1) = 20.2 if it is the first and as 2 * (20 + 0.1) = 40.2 if
        // it comes later. The first is known by its address, so the loop must go by reference.
        for (const AnimationClip& clip : play.game.clips)
            expected += 2 * (clip.length / speed * (&clip == &play.game.clips.front() ? 1.F : 2.F) + 0.1F);
    }
    EXPECT_FALSE(play.PassUntil([&] { return play.game._gameEnded; }, expected - 0.5F));
    EXPECT_TRUE(play.PassUntil([&] { return play.game._gameEnded; }, 1.5F));
    EXPECT_FALSE(play.game.dancerAnim->object.IsActive());
}

// The angles to the vertical of the dancer's upper arms and forearms.
std::array<float, 4> DancerArms(const GameController_DancePose& game) {
    using enum BodyPointIndex;
    // The vector runs from the outer joint to the inner one, so a hanging arm gives 0, a level one
    // 90 and one raised straight up 180.
    const auto angle = [&](BodyPointIndex from, BodyPointIndex to) {
        return AngleBetween(game.dancerBodyPoints[from]->Position() - game.dancerBodyPoints[to]->Position(),
                            game.object.Up());
    };
    return {angle(LeftShoulder, LeftElbow), angle(RightShoulder, RightElbow), angle(LeftElbow, LeftWrist),
            angle(RightElbow, RightWrist)};
}

// How many of the poses differ from all the others by more than `degrees` on some part of an arm.
int DistinctPoses(const std::vector<std::array<float, 4>>& poses, float degrees) {
    // Each pose is compared only with those kept so far, so the order matters. With a limit of 30
    // and poses that differ in one angle, 0, 20 and 40 give two: 20 is too near to 0 and is
    // dropped, and 40 is then measured against 0 alone.
    std::vector<std::array<float, 4>> kept;
    for (const auto& pose : poses) {
        const auto near = [&](const std::array<float, 4>& other) {
            for (int i = 0; i < 4; ++i)
                if (std::abs(pose[i] - other[i]) > degrees) return false;
            return true;
        };
        if (std::ranges::none_of(kept, near)) kept.push_back(pose);
    }
    return static_cast<int>(kept.size());
}

TEST(Dance, EveryLevelTeachesItsOwnArmPosesAndBothModesAreAmongThem) {
    // Filled across all levels, so a clip that two levels share fails at the second insert.
    std::set<std::string> clipNames;
    std::set<bool> modes;
    for (int level = 0; level < 8; ++level) {
        DancePlay play(level);
        modes.insert(play.game.isDance);
        for (const AnimationClip& clip : play.game.clips)
            EXPECT_TRUE(clipNames.insert(clip.name).second) << clip.name << " on level " << level;
        std::vector<std::array<float, 4>> poses;
        play.game.poseChecked.Connect(play.game, [&](int, int) { poses.push_back(DancerArms(play.game)); });
        // Waits for the round counter to reach 2, by which time the comparisons so far have filled
        // poses.
        ASSERT_TRUE(play.PassUntil([&] { return play.game._currentRound == 2; }, 100)) << level;
        // A dance steps through two poses a clip at least, and a yoga class holds one a clip.
        const int poseCount = (play.game.isDance ? 2 : 1) * static_cast<int>(play.game.clips.size());
        // A dance with three clips needs six clearly different poses, a yoga class with three
        // clips needs three.
        EXPECT_GE(DistinctPoses(poses, 30), poseCount) << "level " << level;
    }
    EXPECT_EQ(modes.size(), 2U);
}

}  // namespace
}  // namespace trellis::DancePose
