/*
 * Checks obstacles, jumps, levels and the cutting of blocks, first in short plays that set or read
 * the game's fields at known times. Cutting is tried alone in a bare world, with positions that
 * can be worked out by hand. At the end a simulated novice plays whole games from fixed seeds.
 */
#include "engine/render/mesh_renderer.h"
#include "games/ball/ball_pack/cube_cut.h"
#include "games/ball/ball_pack/game_controller_ball_pack.h"
#include "games/ball/ball_pack/lanes.h"
#include "playtest/play.h"
#include "support/game_play.h"
#include "support/world_test.h"

namespace trellis::BallPack {
namespace {

TEST(BallPack, AnObstacleThatHitsABallIsOnlyAWrongHit) {
    GamePlay play("ballpack");
    auto& game = play.Find<GameController_BallPack>();
    EXPECT_EQ(game._currentLvl, 0);
    // Gives the score something to lose; a single wrong hit takes 5.
    game._score = 20;
    // The first obstacle would be behind the balls after 8 seconds, and the second meets them after 9.7.
    play.Pass(9.5F);
    EXPECT_EQ(game._score, 15);
}

TEST(BallPack, ASecondJumpWaitsForOneAndAHalfSeconds) {
    GamePlay play("ballpack");
    auto& jump = play.Find<Jump>();
    const auto isUpAfterASignal = [&] {
        jump.Jump1();
        play.Pass(0.3F);
        return jump.player4->Child(0).Position().y > 1;
    };
    // The signals come at 0, 1.0 and 1.6 seconds, on either side of the limit of 1.5. The refused
    // one must not start the wait afresh, or the third would fail too.
    EXPECT_TRUE(isUpAfterASignal());
    play.Pass(0.7F);
    EXPECT_FALSE(isUpAfterASignal());
    play.Pass(0.3F);
    EXPECT_TRUE(isUpAfterASignal());
}

TEST(BallPack, ARealJumpLiftsTheBalls) {
    SKIP_WITHOUT_SAMPLES();
    GamePlay play("ballpack");
    const auto& jump = play.Find<Jump>();
    const float seconds = play.UseMotion("jump");
    EXPECT_TRUE(play.PassUntil([&] { return jump.isJumping; }, seconds));
}

TEST(BallPack, ALevelBringsOneObstacleSoonerAndSpeedsUpOnlyNewOnes) {
    GamePlay play("ballpack");
    auto& game = play.Find<GameController_BallPack>();
    play.Pass(4.2F);
    // Read just before the level changes, so that the 0.4 seconds can be told from the normal
    // countdown.
    const float due = game._spawner->timeToSpawn;
    game.NextLvl(true, false);
    EXPECT_EQ(game._currentLvl, 2);
    EXPECT_FLOAT_EQ(game._spawner->timeToSpawn, due - 0.4F);
    play.Pass(2);
    const std::vector toys = play.GetWorld().FindAllOfType<Obst>();
    ASSERT_EQ(toys.size(), 2U);
    // The toy already on its way keeps its speed; only the one that came after the change is
    // faster.
    EXPECT_FLOAT_EQ(toys[0]->speed, 4);
    EXPECT_FLOAT_EQ(toys[1]->speed, 4.1F);
}

using BlockCutting = WorldTest;

TEST_F(BlockCutting, SplitsABlockOnlyWithinItsLength) {
    // Six long and centred on z = 10, the block reaches from 7 to 13. A cutter at 13 only touches
    // its end and cuts nothing.
    const Handle<Object> block = root.AddChild("Block", {1, 2, 10}).SetLocalScale({3, 4, 6});
    Object& cutter = root.AddChild("Cutter", {0, 0, 13});
    cutter.tag = "SecondCut";
    EXPECT_FALSE(CubeCut::Cut(*block, cutter));
    // A cut at 11 leaves a front from 11 to 13, centred on 12, and a back from 7 to 11, centred on
    // 9 and 4 long. Only the cutter's z matters.
    EXPECT_TRUE(CubeCut::Cut(*block, cutter.SetPosition({0, 0, 11})));
    Frames(1);
    EXPECT_FALSE(block);
    const Object& front = *world.FindWithTag("ObstacleGround");
    EXPECT_FALSE(front.Require<MeshRenderer>().IsEnabled());
    EXPECT_EQ(front.Position(), Vec3(1, 2, 12));
    EXPECT_EQ(root.Children().back()->Position(), Vec3(1, 2, 9));
    EXPECT_EQ(root.Children().back()->LocalScale(), Vec3(3, 4, 4));
}

// Plays in which a first-timer, who jumps as late as a toy on the band lets them, used to stop halfway
// up the ladder with one or two stars.
TEST(BallPack, AFirstTimerWhoJumpsAtTheBandClimbsToTheTop) {
    for (const std::uint32_t seed : {501, 502, 513}) {
        const playtest::PlayReport report =
            playtest::Play({.id = "ballpack", .seed = seed, .body = "novice", .seconds = 1500});
        // Without an end inside the 1500 seconds the stars would say nothing, so the test stops
        // here.
        ASSERT_TRUE(report.ended) << seed;
        EXPECT_EQ(report.stars, 3) << seed << ": " << report.score;
    }
}

}  // namespace
}  // namespace trellis::BallPack
