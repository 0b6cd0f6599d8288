/*
 * Tests the header rally from the jump to the ball's return. Some tests make the avatar jump and
 * follow the clock, while others skip the jump: they put the avatar under the ball and call
 * PlayerHit directly, so that only the flight is under test. A header takes effect some time after
 * it is asked for, so a reset in between must drop it.
 */
#include "engine/physics/rigidbody.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/header_rally/game_controller_head_ball.h"
#include "support/game_play.h"

namespace trellis::HeadBall {
namespace {

constexpr int kVersusLevel = 1;
constexpr int kScoreLevel = 3;

class HeaderPlay : public GamePlay {
public:
    explicit HeaderPlay(int level) : GamePlay("headball", level) {}

    // A header from right under the ball, wherever the avatar stood.
    void HeadTheBall() {
        game.player->object.SetLocalPosition({ball.CourtPosition().x, 0, 0});
        ball.PlayerHit(false);
    }

    // Declared before ball, which is taken from it: members are initialised in this order.
    GameController_HeadBall& game = Find<GameController_HeadBall>();
    HeadBallBall& ball = *game.ball;
};

TEST(HeaderRally, ARealJumpMakesTheAvatarJumpAndStandingDoesNot) {
    SKIP_WITHOUT_SAMPLES();
    for (const auto& [clip, jumps] : {std::pair{"jump_high", true}, {"jump", true}, {"stand_drink", false}}) {
        GamePlay play("headball", 0);
        const auto& game = play.Find<GameController_HeadBall>();
        // UseMotion gives the clip's length, which is the time allowed for a jump to be noticed.
        const float seconds = play.UseMotion(clip);
        EXPECT_EQ(play.PassUntil([&] { return game.IsJumping(); }, seconds), jumps) << clip;
    }
}

TEST(HeaderRally, AJumpKeepsItsRealTimesAndItsLaneAtAnyTimeScale) {
    GamePlay play("headball", kScoreLevel);
    auto& game = play.Find<GameController_HeadBall>();
    const float x = game.player->object.LocalPosition().x;
    // The body moves far to the side just before the jump, yet the avatar must stay in its lane
    // until it lands.
    play.Body().x = 400;
    game.Jump();
    // The steps add up: at 0.15 seconds the ball can still be hit, at 0.25 it is on its way, at
    // 0.75 the avatar is still in its lane, and at 0.85 the jump is over.
    play.Pass(0.15F);
    EXPECT_TRUE(game.ball->CanHit());
    play.Pass(0.1F);
    EXPECT_TRUE(game.ball->IsMoving());
    play.Pass(0.5F);
    EXPECT_EQ(game.player->object.LocalPosition().x, x);
    play.Pass(0.1F);
    EXPECT_FALSE(game.IsJumping());
}

TEST(HeaderRally, ADeadBallIsPutBackWithNoPoint) {
    HeaderPlay play(kVersusLevel);
    play.HeadTheBall();
    ASSERT_TRUE(play.PassUntil([&] { return play.ball.CourtPosition().z > 40; }, 5));
    // Leaves the ball without speed on the far side, where it would never come back by itself. The
    // game has to notice this and put it back.
    play.ball.object.SetLocalPosition({0, 0, 45});
    play.ball.object.Require<Rigidbody>().Stop();
    EXPECT_TRUE(play.PassUntil([&] { return !play.ball.IsMoving() && play.ball.CanHit(); }, 5));
    EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 0);
}

TEST(HeaderRally, AHeaderThatTheRallyEndsUnderScoresNothing) {
    HeaderPlay play(kScoreLevel);
    play.HeadTheBall();
    // Comes right after the header, before a frame has run, so the hit is still pending when the
    // ball is reset.
    play.ball.ResetPos(false);
    play.Pass(1);
    EXPECT_FALSE(play.ball.IsMoving());
    EXPECT_EQ(play.game._currentHit, 0);
    // The header must not leave the world's time scale changed either.
    EXPECT_FLOAT_EQ(play.GetWorld().Time().Scale(), play.game._initTimeScale);
}

TEST(HeaderRally, EveryHeaderComesBackThroughTheZone) {
    GamePlay play("headball", kScoreLevel);
    // Keeps the round from running out during 150 shots.
    play.Hud().StartTimer(3000);
    auto& game = play.Find<GameController_HeadBall>();
    HeadBallBall& ball = *game.ball;
    for (int shot = 0; shot < 150; ++shot) {
        // Set again for each shot, so that they are all headed off at the same pace whatever the
        // streak does to the time scale.
        play.GetWorld().Time().SetScale(2);
        game.player->object.SetLocalPosition({ball.CourtPosition().x, 0, 0});
        ball.PlayerHit(false);
        ASSERT_TRUE(play.PassUntil([&] { return ball.CourtPosition().z > 35; }, 5));
        EXPECT_GT(ball.CourtPosition().y, 2) << "over the net";
        // Goes through 11 to 17, so the ball has to be within reach all along the zone and not at
        // one point only.
        const auto strikeZ = static_cast<float>(11 + shot % 7);
        ASSERT_TRUE(play.PassUntil([&] { return ball.CourtPosition().z < strikeZ; }, 10));
        ASSERT_TRUE(ball.IsMoving() && ball.CanHit());
    }
    // One missed return would have set the streak back, so 150 also shows that none was lost.
    EXPECT_EQ(game._currentHit, 150);
}

}  // namespace
}  // namespace trellis::HeadBall
