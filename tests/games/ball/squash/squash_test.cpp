/*
 * Tests squash in a running game: the streak and its markers, the ball's way to the wall and back,
 * the racket's size and the look of the halls. A level is finished by as many hits as its number,
 * and a miss clears the hits but not the level. Tests that need a real rally use the bot and take
 * it away to cause a miss; the others strike the ball or report hits themselves.
 */
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "games/ball/squash/court.h"
#include "games/ball/squash/game_controller_squash.h"
#include "games/ball/squash/opponent_squash.h"
#include "games/ball/squash/squash_ball.h"
#include "support/game_play.h"

namespace trellis::Squash {
namespace {

TEST(Squash, AMissPutsOutTheMarkersAndKeepsTheLevel) {
    GamePlay play("squash");
    const auto& game = play.Find<GameController_Squash>();
    play.UseBot(MakeBotFor("squash"));
    // Two hits into level 3 there is something to lose, and one more hit would have ended the
    // level.
    ASSERT_TRUE(play.PassUntil([&] { return game._currentLevel == 3 && game._currentHit == 2; }, 90));
    play.UseBot(nullptr);
    ASSERT_TRUE(play.PassUntil([&] { return !game.ball->IsMoving(); }, 15));
    // One more frame lets the miss take effect before the markers are counted.
    play.Step();
    EXPECT_EQ(game._currentLevel, 3);
    EXPECT_EQ(game._currentHit, 0);
    // The row is rebuilt for the same level: three hits needed, three markers.
    EXPECT_EQ(game.hitsParent->ChildCount(), 3);
}

TEST(Squash, EveryStrokeComesBackToThePlayer) {
    GamePlay play("squash");
    SquashBall& ball = *play.Find<GameController_Squash>().ball;
    const auto z = [&] { return ball.object.LocalPosition().z; };
    play.Step();
    for (int stroke = 0; stroke < 100; ++stroke) {
        // Puts the racket on the ball, so that the stroke depends on neither the body nor the aim.
        ball.rocketPos->SetPosition(ball.object.Position());
        ball.PlayerHit(0, {});
        // The order proves a full trip: the ball goes out past 20 on the partner's turn, is seen
        // out there again on the player's turn, and then comes in close.
        ASSERT_TRUE(play.PassUntil([&] { return z() > 20 && !ball.IsPlayerTurn(); }, 3));
        ASSERT_TRUE(play.PassUntil([&] { return z() > 20 && ball.IsPlayerTurn(); }, 10));
        // The next stroke is taken at a depth of 2 to 11, changing with each stroke, so early and
        // late ones are both covered.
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
    // Stopped far out with no bot playing, the ball cannot come back, so it has to be put back at
    // its start within three seconds.
    ball.object.Require<Rigidbody>().Stop();
    EXPECT_TRUE(play.PassUntil([&] { return !ball.IsMoving(); }, 3));
}

// Two players of one height hold rackets of one size.
TEST(Squash, ThePlayersRacketIsThePartnersSize) {
    GamePlay play("squash");
    const auto& game = play.Find<GameController_Squash>();
    // The longest side after scaling, so the result does not depend on which axis the model's
    // handle lies along.
    const auto length = [](const Object& racket) {
        const Vec3 size = racket.Require<MeshRenderer>().LocalBounds().Size() * racket.WorldScale();
        return std::max({size.x, size.y, size.z});
    };
    const Object* partners = nullptr;
    for (const MeshRenderer* part : game.ball->opponent->object.GetAllInChildren<MeshRenderer>())
        if (part->object.name == "Racket") partners = &part->object;
    // Keeps the comparison below from following a null pointer if no part has that name.
    ASSERT_TRUE(partners);
    EXPECT_NEAR(length(*game.RocketR) / length(*partners), 1, 0.05F);
}

TEST(Squash, EachLevelIsPlayedInAHallOfItsOwn) {
    GamePlay play("squash");
    auto& game = play.Find<GameController_Squash>();
    const Hall& hall = play.Find<Hall>();
    const Environment& air = hall.object.Require<Environment>();
    std::vector<std::array<Color, 3>> looks;
    for (int level = 1; level <= 6; ++level) {
        ASSERT_EQ(game._currentLevel, level);
        // Gives the hall time to take on its new colours before they are read.
        play.Pass(2.5F);
        looks.push_back({hall.wall->color, hall.lines->color, air.skyColor});
        // Level 3 takes three hits. The assertion at the top of the next round confirms that
        // exactly this many moved the game on by one level.
        for (int hit = 0; hit < level; ++hit) game.CorrectHit();
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Takes each pair once, which makes 15 pairs for six levels.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(looks[i], looks[j]) << "levels " << j + 1 << " and " << i + 1;
            EXPECT_NE(looks[i][2], looks[j][2]) << "the light of levels " << j + 1 << " and " << i + 1;
        }
        // Only neighbouring levels need different walls; a wall colour may come back later. The
        // first level has none before it.
        if (i > 0) {
            EXPECT_NE(looks[i][0], looks[i - 1][0]) << "the walls of level " << i + 1 << " and the last";
        }
    }
}

}  // namespace
}  // namespace trellis::Squash
