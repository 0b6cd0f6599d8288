/*
 * Tests table tennis in its lesson, streak and match levels. Most tests go through
 * PassWithRacquetAt, which keeps the racquet at a chosen distance beside the ball: a small offset
 * hits, a large one misses, and nothing depends on the body. The others use the bot, which plays
 * through the body, and then take it away. The ball waits until it is served, and a rally ends in
 * a point, a lost streak or, for a dead ball, a new serve with no point.
 */
#include "engine/physics/rigidbody.h"
#include "frame/hud/hud_canvas.h"
#include "games/ball/table_tennis/controllers.h"
#include "playtest/play.h"
#include "support/game_play.h"

namespace trellis::TableTennis {
namespace {

constexpr int kAvatarLevel = 2;
constexpr int kAvatarVersusLevel = 3;
constexpr int kHandScoreLevel = 4;

class TablePlay : public GamePlay {
public:
    explicit TablePlay(int level, std::uint32_t seed = 1) : GamePlay("pingpong", level, {.seed = seed}) {}

    // Takes the racquet away from the body, to put it this far beside the ball in every frame.
    bool PassWithRacquetAt(float offset, const std::function<bool()>& until, float seconds) {
        // The racquet is moved inside the condition, so it is in place beside the ball before
        // until is asked.
        const auto step = [&] {
            // Only x follows the ball; height and depth stay fixed, so the offset alone decides
            // whether a ball is met.
            game.racquet->SetPosition({ball.CourtPosition().x + offset, 6, 0});
            return until();
        };
        return PassUntil(step, seconds);
    }

    // Must come before ball, which is initialised from it.
    TableTennisController& game = Find<TableTennisController>();
    TableTennisBall& ball = *game.ball;
};

TEST(TableTennis, EveryShotClearsTheNetAndLandsOnTheOtherHalf) {
    TablePlay play(kHandScoreLevel);
    // Long enough for 400 shots, so that the round does not end among them.
    play.Hud().StartTimer(3000);
    const auto& body = play.ball.object.Require<Rigidbody>();
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    // A failed EXPECT does not leave the test, so the loop stops by itself instead of repeating
    // the failure for hundreds of shots.
    for (int shot = 0; shot < 400 && !testing::Test::HasFailure(); ++shot) {
        // Even shots fly away from the player and odd ones come back.
        const float direction = shot % 2 == 0 ? 1 : -1;
        play.GetWorld().Time().SetScale(1);
        const auto overNet = [&] {
            // Multiplying by the direction lets one test serve both ways. For a return, a speed of
            // -5 at z 18 gives 5 and 0.25, both above zero, so the ball is past the net at 18.25.
            return body.velocity.z * direction > 0 && (body.Position().z - 18.25F) * direction > 0;
        };
        ASSERT_TRUE(play.PassWithRacquetAt(0, overNet, 5));
        EXPECT_GT(body.Position().y, 5.4F);
        ASSERT_TRUE(play.PassWithRacquetAt(
            0, [&] { return body.velocity.y < 0; }, 5));
        // The ball falls and then stops falling, which marks the bounce. Its height at that moment
        // must be the table's, within half a unit.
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
    // The time scale rises with the hits, so passing 2.15 tells that the fourth was made. An
    // offset of 2.5 still counts as a hit, while 3.5 below does not.
    ASSERT_TRUE(play.PassWithRacquetAt(
        2.5F, [&] { return time.Scale() > 2.15F; }, 30));
    EXPECT_EQ(play.game._currentHit, 2) << "after four hits";
    ASSERT_TRUE(play.PassWithRacquetAt(
        3.5F, [&] { return !play.game.served; }, 10));
    EXPECT_EQ(play.game._currentHit, 0);
    // Losing the streak also takes the speed back to where it started.
    EXPECT_FLOAT_EQ(time.Scale(), 1.8F);
}

TEST(TableTennis, TheOpponentReturnsEveryServeButNotEveryBall) {
    for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
        TablePlay play(kAvatarVersusLevel, seed);
        int returns = 0;
        // The opponent's strokes are counted by a signal, as the HUD shows only points.
        play.ball.OnOppHit.Connect(play.game, [&](float) { ++returns; });
        play.UseBot(MakeBotFor("pingpong"));
        // A point for the player means that the opponent let a ball through, so together with the
        // count below it both returns and misses.
        ASSERT_TRUE(play.PassUntil([&] { return play.Hud().PlayerPoints() == 1; }, 80));
        EXPECT_GE(returns, 1);
    }
}

TEST(TableTennis, TheTutorialBallWaitsForARacquetThatIsRightOnIt) {
    TablePlay play(0);
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    // Two units beside the ball is near enough for an ordinary hit, but the lesson asks for more:
    // it stops the ball and waits until the racquet is within one.
    ASSERT_TRUE(play.PassWithRacquetAt(
        2, [&] { return play.ball.inTutorial; }, 15));
    EXPECT_FALSE(play.PassWithRacquetAt(
        2, [&] { return play.ball.tutorialFinished; }, 4));
    EXPECT_TRUE(play.ball.inTutorial);
    EXPECT_TRUE(play.PassWithRacquetAt(
        1, [&] { return play.ball.tutorialFinished; }, 1));
}

// The lesson's ball stays where it stopped until the racquet is right on it, however long that takes, and
// no point is scored meanwhile.
TEST(TableTennis, TheTutorialBallWaitsForTheRacquetHoweverLong) {
    TablePlay play(0);
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    ASSERT_TRUE(play.PassWithRacquetAt(
        2, [&] { return play.ball.inTutorial; }, 15));
    // Lets the ball come to rest before its place is noted, since the comparison below is exact.
    play.PassWithRacquetAt(
        4, [] { return false; }, 0.2F);
    const Vec3 waitedAt = play.ball.CourtPosition();
    // Expected to run out: for 30 seconds the racquet is four units off and the lesson must not
    // end.
    EXPECT_FALSE(play.PassWithRacquetAt(
        4, [&] { return !play.ball.inTutorial; }, 30));
    EXPECT_EQ(play.ball.CourtPosition(), waitedAt);
    EXPECT_GT(waitedAt.z, 0);
    EXPECT_TRUE(play.PassWithRacquetAt(
        0, [&] { return play.ball.tutorialFinished; }, 1));
    // The stroke that ends the lesson counts as the first of the streak.
    EXPECT_EQ(play.game._currentHit, 1);
}

// A lesson's ball that comes in wider than a hand in the picture can take the racquet waits within its reach.
TEST(TableTennis, TheTutorialBallWaitsWhereAHandInThePictureTakesTheRacquet) {
    TablePlay play(0);
    play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1);
    // Waits until the ball is on the player's side of the net and still flying, as it can be moved
    // aside only before the lesson stops it.
    ASSERT_TRUE(
        play.PassUntil([&] { return play.ball.showTutorial && play.ball.CourtPosition().z < 20; }, 15));
    const Vec3 at = play.ball.CourtPosition();
    play.ball.object.SetLocalPosition({-10, at.y, at.z});
    ASSERT_TRUE(play.PassUntil([&] { return play.ball.inTutorial; }, 5));
    // Half the width of the body space, turned into court units. The ball was put at -10 and has
    // to be brought in to this distance.
    const float farthest = kBodySpaceSize.x / 2 / 100.1F;
    EXPECT_NEAR(play.ball.CourtPosition().x, -farthest, 1e-3);
    EXPECT_TRUE(play.PassWithRacquetAt(
        1, [&] { return play.ball.tutorialFinished; }, 1));
}

// The avatar's match grades its points alone: the avatar's strokes send no points to the HUD in a match,
// so its score stays 0 whoever wins. A player who never serves holds it at 0 to 0, a draw.
TEST(TableTennis, TheAvatarsMatchIsGradedByItsPointsWithNoScore) {
    for (const auto& [body, stars] : {std::pair{"bot", 3}, {"idle", 2}}) {
        const playtest::PlayReport report =
            playtest::Play({.id = "pingpong", .level = kAvatarVersusLevel, .seed = 2, .body = body});
        ASSERT_TRUE(report.points.has_value()) << body;
        EXPECT_EQ(report.score, 0) << body;
        EXPECT_EQ(report.stars, stars)
            << body << ": " << report.points->first << " to " << report.points->second;
        // Only the idle player's result is fixed at 0 to 0; the bot's points may differ as long as
        // it wins.
        if (stars == 2) {
            EXPECT_EQ(*report.points, std::pair(0, 0));
        }
    }
}

TEST(TableTennis, ADeadBallIsServedAgainWithNoPoint) {
    TablePlay play(kAvatarVersusLevel);
    play.UseBot(MakeBotFor("pingpong"));
    ASSERT_TRUE(play.PassUntil([&] { return play.ball.IsMoving(); }, 3));
    // With the bot gone, nobody strikes the ball while it is being stopped.
    play.UseBot(nullptr);
    play.Pass(0.2F);
    // Beyond the net at 18.25 and without speed, the ball can reach neither player.
    play.ball.object.SetLocalPosition({0, 6, 25});
    play.ball.object.Require<Rigidbody>().Stop();
    ASSERT_TRUE(play.PassUntil([&] { return !play.ball.IsMoving(); }, 5));
    EXPECT_TRUE(play.ball.CanHit());
    EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 0);
    EXPECT_FALSE(play.game.served);
    // The new serve has to work as well, not just look ready.
    play.UseBot(MakeBotFor("pingpong"));
    EXPECT_TRUE(play.PassUntil([&] { return play.ball.IsMoving(); }, 3));
}

// In the match as in a streak the ball waits at its start, with its marker, until the racquet serves it.
TEST(TableTennis, TheBallWaitsForThePlayersServeInAMatch) {
    TablePlay play(kAvatarVersusLevel);
    const Vec3 start = play.ball.CourtPosition();
    play.Pass(30);
    EXPECT_FALSE(play.ball.IsMoving());
    EXPECT_EQ(play.ball.CourtPosition(), start);
    EXPECT_TRUE(play.game.pulsingPos->IsActive());
    EXPECT_FALSE(play.game.served);
    int strokes = 0;
    play.ball.OnPlayerHit.Connect(play.game, [&](float) { ++strokes; });
    play.UseBot(MakeBotFor("pingpong"));
    EXPECT_TRUE(play.PassUntil([&] { return play.ball.IsMoving(); }, 3));
    // The single stroke shows that the ball was set moving by the player's serve and by nothing
    // else.
    EXPECT_EQ(strokes, 1);
}

TEST(TableTennis, AHitStillCountingAtTheEndCountsNothing) {
    TablePlay play(kHandScoreLevel);
    ASSERT_TRUE(play.PassWithRacquetAt(
        0, [&] { return play.ball.IsMoving(); }, 1));
    // Ends the round right after the serve, while that hit is still to be counted. The two seconds
    // that follow would show it if it were not dropped.
    play.game.EndTime();
    play.Pass(2);
    EXPECT_FALSE(play.ball.IsMoving());
    EXPECT_EQ(play.game._currentHit, 0);
    EXPECT_EQ(play.GetWorld().Time().Scale(), 1);
}

TEST(TableTennis, OneServeCheckRunsAtATimeAndNoneAfterTheEnd) {
    TablePlay play(kAvatarLevel);
    play.Pass(2);
    // The baseline includes the serve check that already runs by now.
    const std::size_t sequences = play.GetWorld().SequenceCount();
    // Further calls must not pile up checks: after five of them the number of sequences is the
    // same as before.
    for (int i = 0; i < 5; ++i) play.game.StartCheckSwing();
    play.Step();
    EXPECT_EQ(play.GetWorld().SequenceCount(), sequences);

    const auto swingAway = [&] {
        // Three swings down and up, half a second for each position, which would serve if a check
        // were still listening.
        for (const float y : {-280.F, 280.F, -280.F, 280.F, -280.F, 280.F}) {
            play.Body().rightArm.fromShoulder = Vec2(60, y);
            play.Pass(0.5F);
        }
    };
    play.game.EndTime();
    swingAway();
    EXPECT_FALSE(play.game.served) << "by the check that was waiting";
    play.game.StartCheckSwing();
    // The same swings again, now for a check that was asked for after the end.
    swingAway();
    EXPECT_FALSE(play.game.served) << "by a check started after the end";
}

}  // namespace
}  // namespace trellis::TableTennis
