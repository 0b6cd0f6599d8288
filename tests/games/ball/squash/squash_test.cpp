#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/squash_ball.h"
#include "support/game_play.h"

namespace trellis::Squash {
namespace {

TEST(Squash, AMissPutsOutTheMarkersAndKeepsTheLevel) {
    GamePlay play("squash");
    const auto& game = play.Find<GameController_Squash>();
    play.UseBot(MakeBotFor("squash"));
    ASSERT_TRUE(play.PassUntil([&] { return game._currentLevel == 3 && game._currentHit == 2; }, 90));
    play.UseBot(nullptr);
    ASSERT_TRUE(play.PassUntil([&] { return !game.ball->IsMoving(); }, 15));
    play.Step();
    EXPECT_EQ(game._currentLevel, 3);
    EXPECT_EQ(game._currentHit, 0);
    EXPECT_EQ(game.hitsParent->ChildCount(), 3);
}

TEST(Squash, EveryStrokeComesBackToThePlayer) {
    GamePlay play("squash");
    SquashBall& ball = *play.Find<GameController_Squash>().ball;
    const auto z = [&] { return ball.object.LocalPosition().z; };
    play.Step();
    for (int stroke = 0; stroke < 100; ++stroke) {
        ball.rocketPos->SetPosition(ball.object.Position());
        ball.PlayerHit(0, {});
        ASSERT_TRUE(play.PassUntil([&] { return z() > 20 && !ball.IsPlayerTurn(); }, 3));
        ASSERT_TRUE(play.PassUntil([&] { return z() > 20 && ball.IsPlayerTurn(); }, 10));
        ASSERT_TRUE(play.PassUntil([&] { return z() < static_cast<float>(2 + stroke % 10); }, 10));
        ASSERT_TRUE(ball.IsMoving());
    }
}

TEST(Squash, ADeadBallIsPutBack) {
    GamePlay play("squash");
    SquashBall& ball = *play.Find<GameController_Squash>().ball;
    play.UseBot(MakeBotFor("squash"));
    ASSERT_TRUE(play.PassUntil([&] { return ball.object.LocalPosition().z > 35; }, 10));
    play.UseBot(nullptr);
    ball.object.Require<Rigidbody>().Stop();
    EXPECT_TRUE(play.PassUntil([&] { return !ball.IsMoving(); }, 3));
}

}  // namespace
}  // namespace trellis::Squash
