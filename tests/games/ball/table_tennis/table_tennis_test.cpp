#include "engine/physics/rigidbody.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/table_tennis/controllers.h"
#include "support/game_play.h"

namespace trellis::TableTennis {
namespace {

constexpr int kHandVersusLevel = 1;
constexpr int kAvatarLevel = 2;
constexpr int kHandScoreLevel = 4;

class TablePlay : public GamePlay {
public:
    explicit TablePlay(int level, std::uint32_t seed = 1) : GamePlay("pingpong", level, {.seed = seed}) {}

    // Takes the racquet away from the body, to put it this far beside the ball in every frame.
    bool PassWithRacquetAt(float offset, const std::function<bool()>& until, float seconds) {
        const auto step = [&] {
            game.racquet->SetPosition({ball.CourtPosition().x + offset, 6, 0});
            return until();
        };
        return PassUntil(step, seconds);
    }

    TableTennisController& game = Find<TableTennisController>();
    TableTennisBall& ball = *game.ball;
};

TEST(TableTennis, EveryShotClearsTheNetAndLandsOnTheOtherHalf) {
    TablePlay play(kHandScoreLevel);
    play.Hud().StartTimer(3000);
    const auto& body = play.ball.object.Require<Rigidbody>();
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    for (int shot = 0; shot < 400 && !testing::Test::HasFailure(); ++shot) {
        const float direction = shot % 2 == 0 ? 1 : -1;
        play.GetWorld().Time().SetScale(1);
        const auto overNet = [&] {
            return body.velocity.z * direction > 0 && (body.Position().z - 18.25F) * direction > 0;
        };
        ASSERT_TRUE(play.PassWithRacquetAt(0, overNet, 5));
        EXPECT_GT(body.Position().y, 5.4F);
        ASSERT_TRUE(play.PassWithRacquetAt(
            0, [&] { return body.velocity.y < 0; }, 5));
        ASSERT_TRUE(play.PassWithRacquetAt(
            0, [&] { return body.velocity.y >= 0; }, 5));
        EXPECT_NEAR(body.Position().y, 4.4F, 0.5F);
    }
}

TEST(TableTennis, TheStreakCountsEveryOtherHitAndARacquetOutOfLineLosesIt) {
    TablePlay play(kHandScoreLevel);
    const Clock& time = play.GetWorld().Time();
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    ASSERT_TRUE(play.PassWithRacquetAt(
        2.5F, [&] { return time.Scale() > 2.15F; }, 30));
    EXPECT_EQ(play.game._currentHit, 2) << "after four hits";
    ASSERT_TRUE(play.PassWithRacquetAt(
        3.5F, [&] { return !play.game.served; }, 10));
    EXPECT_EQ(play.game._currentHit, 0);
    EXPECT_FLOAT_EQ(time.Scale(), 1.8F);
}

TEST(TableTennis, TheOpponentReturnsEveryServeButNotEveryBall) {
    for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
        TablePlay play(kHandVersusLevel, seed);
        int returns = 0;
        play.ball.OnOppHit.Connect(play.game, [&](float) { ++returns; });
        ASSERT_TRUE(play.PassWithRacquetAt(
            0, [&] { return play.Hud().PlayerPoints() == 1; }, 70));
        EXPECT_GE(returns, 1);
    }
}

TEST(TableTennis, TheTutorialBallWaitsForARacquetThatIsRightOnIt) {
    TablePlay play(0);
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    EXPECT_FALSE(play.PassWithRacquetAt(
        2, [&] { return play.ball.tutorialFinished; }, 15));
    EXPECT_TRUE(play.ball.inTutorial);
    EXPECT_TRUE(play.PassWithRacquetAt(
        1, [&] { return play.ball.tutorialFinished; }, 1));
}

TEST(TableTennis, OneServeCheckRunsAtATimeAndNoneAfterTheEnd) {
    TablePlay play(kAvatarLevel);
    play.Pass(2);
    const std::size_t sequences = play.GetWorld().SequenceCount();
    for (int i = 0; i < 5; ++i) play.game.StartCheckSwing();
    play.Step();
    EXPECT_EQ(play.GetWorld().SequenceCount(), sequences);

    play.game.EndTime();
    play.game.StartCheckSwing();
    for (const float y : {-280.F, 280.F, -280.F, 280.F, -280.F, 280.F}) {
        play.Body().rightArm.fromShoulder = Vec2(60, y);
        play.Pass(0.5F);
    }
    EXPECT_FALSE(play.game.served);
}

}  // namespace
}  // namespace trellis::TableTennis
