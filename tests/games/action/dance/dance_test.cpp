#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/dance/game_controller_dance_pose.h"
#include "support/game_play.h"

namespace trellis::DancePose {
namespace {

class DancePlay : public GamePlay {
public:
    explicit DancePlay(int level) : GamePlay("dance", level) {
        game.poseChecked.Connect(game, [this](int points, int /*most*/) { checks.push_back(points); });
    }

    int NextCheck() {
        checks.clear();
        EXPECT_TRUE(PassUntil([&] { return !checks.empty(); }, 12));
        return checks.empty() ? -1 : checks.back();
    }

    GameController_DancePose& game = Find<GameController_DancePose>();
    std::vector<int> checks;
};

TEST(Dance, AYogaPostureIsComparedOnceWhileFrozenAndGivesUpToFive) {
    DancePlay play(1);
    play.Body().leftArm.angles = {180, 180};
    play.Body().rightArm.angles = {0, -25};
    EXPECT_EQ(play.NextCheck(), 4) << "the right forearm is too low";
    EXPECT_EQ(play.game.dancerAnim->speed, 0);
    EXPECT_EQ(play.game.music->volume, 0);
    EXPECT_EQ(play.game.spotlight->intensity, 9.5F);

    play.Body().leftArm.angles = {131, 131};
    play.Body().rightArm.angles = {49, 49};
    EXPECT_EQ(play.NextCheck(), 5);
    play.Pass(4);
    EXPECT_EQ(play.Hud().Score(), 9);
}

TEST(Dance, TheDancerIsThePlayersMirrorImage) {
    for (const auto& [rise, points] : {std::pair{28.F, 4}, {-28.F, 0}}) {
        DancePlay play(2);
        const auto height = [&](BodyPointIndex point) {
            return play.game.dancerBodyPoints[point]->Position().y;
        };
        play.Pass(1.5F);
        const float tilt =
            height(BodyPointIndex::RightWrist) > height(BodyPointIndex::LeftWrist) ? rise : -rise;
        const auto onScreenX = [&](BodyPointIndex point) {
            return play.game.dancerBodyPoints[point]->Position().z;
        };
        EXPECT_GT(onScreenX(BodyPointIndex::RightWrist), onScreenX(BodyPointIndex::LeftWrist));
        play.Body().rightArm.angles = {tilt, tilt};
        play.Body().leftArm.angles = {180 + tilt, 180 + tilt};
        EXPECT_EQ(play.NextCheck(), points);
    }
}

TEST(Dance, TheSetIsDancedSlowlyThenFasterAndThenEnds) {
    DancePlay play(0);
    float expected = 0;
    for (const float speed : {0.6F, 0.8F}) {
        expected += 1;
        for (const AnimationClip& clip : play.game.clips)
            expected += 2 * (clip.length / speed * (&clip == &play.game.clips.front() ? 1.F : 2.F) + 0.1F);
    }
    EXPECT_FALSE(play.PassUntil([&] { return play.game._gameEnded; }, expected - 0.5F));
    EXPECT_TRUE(play.PassUntil([&] { return play.game._gameEnded; }, 1.5F));
    EXPECT_FALSE(play.game.dancerAnim->object.IsActive());
}

}  // namespace
}  // namespace trellis::DancePose
