/*
 * Tests tennis from the body's input to the stars of a whole match. TennisPlay starts a level and
 * can have the bot serve; after that a test lets the ball go, puts it somewhere, or strikes it
 * with PlayerHit. Two things hold for both the streak and the match: the ball waits for the
 * player's serve, and a hit that is still winding up does not survive a reset or the end.
 */
#include "engine/physics/rigidbody.h"
#include "games/ball/rally/body_input.h"
#include "games/ball/rally/court.h"
#include "games/ball/tennis/game_controller_tennis.h"
#include "games/ball/tennis/levels.h"
#include "games/ball/tennis/stadium.h"
#include "platform/body/simulated_feeds.h"
#include "playtest/play.h"
#include "support/game_play.h"

namespace trellis::Tennis {
namespace {

constexpr int kRacketScoreLevel = 1;
constexpr int kAvatarVersusLevel = 4;

class TennisPlay : public GamePlay {
public:
    explicit TennisPlay(int level, std::uint32_t seed = 1) : GamePlay("tennis", level, {.seed = seed}) {}

    void Serve() {
        UseBot(MakeBotFor("tennis"));
        ASSERT_TRUE(PassUntil([&] { return ball.IsMoving(); }, 5));
        // The bot is taken away as soon as the ball moves, so it does not strike the return.
        UseBot(nullptr);
    }

    // The three members depend on each other in this order: the ball comes from the game and the
    // body from the ball.
    GameController_Tennis& game = Find<GameController_Tennis>();
    TennisBall& ball = *game.ball;
    Rigidbody& body = ball.object.Require<Rigidbody>();
};

TEST(Tennis, LanesAreTwoUnitsForEveryFortyOfTheShoulders) {
    // The division rounds down and not towards zero: 39.9 stays in lane 0, but -0.1 is already in
    // lane -2 and -41 in lane -4.
    for (const auto& [x, lane] :
         {std::pair{0.F, 0}, {39.9F, 0}, {40.F, 2}, {-0.1F, -2}, {-40.F, -2}, {-41.F, -4}}) {
        EXPECT_EQ(rally::LaneOf(x), lane) << x;
    }
}

TEST(Tennis, OnlyAFastRisingHandSwings) {
    TennisPlay play(kRacketScoreLevel);
    const auto move = [&](float y, float speed) {
        play.Body().rightArm = {.fromShoulder = Vec2(120, y), .speed = speed};
        play.Pass(1.5F);
    };
    play.Body().x = 100;
    // Rising but slow, then fast but falling: neither may serve. Only the third move is both fast
    // and rising.
    move(280, 500);
    move(-280, 4000);
    EXPECT_FALSE(play.ball.IsMoving());
    move(280, 4000);
    EXPECT_TRUE(play.ball.IsMoving());
}

TEST(Tennis, ARealSwingServes) {
    SKIP_WITHOUT_SAMPLES();
    for (const int level : {1, kAvatarVersusLevel}) {
        TennisPlay play(level);
        // The avatar may still be stepping into the ball's lane at the clip's first swing.
        const float seconds = play.UseMotion("swing");
        EXPECT_TRUE(play.PassUntil([&] { return play.ball.IsMoving(); }, 2 * seconds)) << level;
    }
}

TEST(Tennis, TheRacketGoesSidewaysWithThePlayerAsFarAsAnAvatarWould) {
    TennisPlay play(kRacketScoreLevel);
    const auto racketAt = [&](float bodyX) {
        play.Body().x = bodyX;
        play.Pass(2);
        return play.ball.rocketPos->Position().x;
    };
    const float left = racketAt(-300);
    const float right = racketAt(300);
    // Lanes are 14 at 300 and -16 at -300, so the racket has to travel about 30 units, give or
    // take 2.
    EXPECT_NEAR(right - left, static_cast<float>(rally::LaneOf(300) - rally::LaneOf(-300)), 2);
}

// Follows one flight to the other baseline.
void ExpectPlayableFlight(TennisPlay& play, float direction) {
    // Works for both ways: coming back, with direction -1, a ball at 11.9 gives 0.1 for z 12 and
    // so has passed it.
    const auto passes = [&](float z) {
        return play.PassUntil([&] { return (play.ball.CourtPosition().z - z) * direction > 0; }, 10);
    };
    const double struckAt = play.GetWorld().Time().Now();
    ASSERT_TRUE(passes(kNetZ));
    // The ball's centre must clear the net by more than one unit.
    EXPECT_GT(play.ball.CourtPosition().y - 1, rally::kGroundY + kNetHeight);
    ASSERT_TRUE(play.PassUntil([&] { return play.body.velocity.y < 0; }, 10));
    ASSERT_TRUE(play.PassUntil([&] { return play.body.velocity.y > 0; }, 10));
    // Within kNetZ of the net means anywhere from 0 to twice kNetZ, which is the length of the
    // court.
    EXPECT_NEAR(play.ball.CourtPosition().z, kNetZ, kNetZ) << "it bounces inside the court";
    // What follows concerns only a ball that the player has to reach.
    if (direction > 0) return;

    ASSERT_TRUE(passes(12));
    // The swing and its wind-up take half a second. From z 12 the ball may cover less than 17
    // units in that time, so its speed has to stay under 34.
    EXPECT_LT(-play.body.velocity.z * (0.2F + 0.3F), 12 + 5)
        << "a swing and its wind-up fit before it is out";
    EXPECT_GT(play.GetWorld().Time().Now() - struckAt, 3.6) << "the avatar can cross the court";
}

TEST(Tennis, EveryShotClearsTheNetBouncesAndCanBeReached) {
    TennisPlay play(kRacketScoreLevel);
    play.Hud().StartTimer(3000);
    play.Serve();
    // A failed ASSERT in ExpectPlayableFlight leaves only that function, so the loop has to look
    // for failures itself.
    for (int shot = 0; shot < 150 && !testing::Test::HasFailure(); ++shot) {
        // Set again for each shot, so that the growing streak does not change the speed under
        // test.
        play.GetWorld().Time().SetScale(2);
        ExpectPlayableFlight(play, 1);
        // The ball turning back is the sign that the opponent has struck it.
        ASSERT_TRUE(play.PassUntil([&] { return play.body.velocity.z < 0; }, 5));
        ExpectPlayableFlight(play, -1);
        // Struck early, late and anywhere between, by a racket that is put at the ball.
        const auto strikeZ = static_cast<float>(2 + shot % 10);
        ASSERT_TRUE(play.PassUntil([&] { return play.ball.CourtPosition().z < strikeZ; }, 5));
        play.ball.rocketPos->SetPosition(play.ball.CourtPosition());
        play.ball.PlayerHit(0, {}, true);
        play.Pass(0.1F);
    }
}

TEST(Tennis, AStreakScoresItsSumAndSpeedsTimeUpUntilItIsLost) {
    TennisPlay play(kRacketScoreLevel);
    play.UseBot(MakeBotFor("tennis"));
    ASSERT_TRUE(play.PassUntil([&] { return play.game._currentHit == 4; }, 60));
    EXPECT_NEAR(play.GetWorld().Time().Scale(), 1.6, 1e-4);
    play.UseBot(nullptr);
    play.Pass(15);
    EXPECT_EQ(play.Hud().Score(), 1 + 2 + 3 + 4);
    EXPECT_EQ(play.game._currentHit, 0);
    EXPECT_FLOAT_EQ(play.GetWorld().Time().Scale(), 1.2F);
}

TEST(Tennis, TheTutorialHoldsTheFirstReturnUntilItIsStruck) {
    TennisPlay play(0);
    EXPECT_TRUE(play.ball.tutorFrame1->IsActive());
    play.Serve();
    play.Pass(25);
    EXPECT_NEAR(play.ball.CourtPosition().z, 4.5, 0.6);
    EXPECT_TRUE(play.ball.tutorFrame2->IsActive());
    play.UseBot(MakeBotFor("tennis"));
    EXPECT_TRUE(play.PassUntil([&] { return play.game._currentHit == 2; }, 8));
    EXPECT_FALSE(play.ball.tutorFrame2->IsActive());
}

TEST(Tennis, TheLastLevelGoesToWhoeverPlaysBetterWhateverTheSeed) {
    const int last = static_cast<int>(kLevels.size()) - 1;
    for (const std::uint32_t seed : {3, 7, 13, 20}) {
        TennisPlay play(last, seed);
        play.UseBot(MakeBotFor("tennis"));
        ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 130)) << seed;
        EXPECT_EQ(play.EndStars(), 3) << seed;
    }
    TennisPlay play(last, 3);
    play.UseFeed(std::make_unique<platform::NoiseFeed>(3));
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 130));
    EXPECT_EQ(play.EndStars(), 1);
}

// In a match as in a streak the ball waits at its start for the player, however long; nobody serves it
// for them.
TEST(Tennis, TheBallWaitsForThePlayersServeInAMatchAsInAStreak) {
    for (const int level : {kAvatarVersusLevel, kRacketScoreLevel}) {
        TennisPlay play(level);
        const Vec3 start = play.ball.CourtPosition();
        play.Pass(30);
        EXPECT_FALSE(play.ball.IsMoving()) << level;
        EXPECT_EQ(play.ball.CourtPosition(), start) << level;
        EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 0) << level;
        play.Serve();
        play.Pass(0.3F);
        EXPECT_GT(play.ball.CourtPosition().z, start.z + 1) << level << ": served by the player";
    }
}

// The plays on which flailing once beat the opponent at the third and the fourth level.
TEST(Tennis, TheMiddleLevelsAreNotWonByFlailing) {
    for (const auto& [level, seed] : {std::pair{2, 160U}, {3, 108U}, {3, 132U}, {3, 137U}}) {
        const playtest::PlayReport report =
            playtest::Play({.id = "tennis", .level = level, .seed = seed, .body = "noise"});
        ASSERT_TRUE(report.stars.has_value()) << level << ", " << seed;
        EXPECT_LT(*report.stars, 3) << level << ", " << seed << ": " << report.score;
    }
}

TEST(Tennis, ADeadBallIsResetWithNoPointInVersusMode) {
    for (const float z : {60.F, 100.F}) {
        TennisPlay play(kAvatarVersusLevel);
        play.Serve();
        play.Pass(0.1F);
        play.ball.object.SetLocalPosition({0, 0, z});
        play.body.Stop();
        EXPECT_TRUE(play.PassUntil([&] { return !play.ball.IsMoving() && play.ball.CanHit(); }, 8));
        EXPECT_EQ(play.Hud().PlayerPoints() + play.Hud().OpponentPoints(), 0);
    }
}

TEST(Tennis, AHitThatIsStillWindingUpIsDroppedByAResetOrTheEnd) {
    for (const bool byEnd : {false, true}) {
        TennisPlay play(kRacketScoreLevel);
        Object& avatar = play.game.player->object;
        avatar.SetLocalPosition({play.ball.CourtPosition().x - TennisBall::kRacketOffset,
                                 avatar.LocalPosition().y, avatar.LocalPosition().z});
        ASSERT_TRUE(play.ball.PlayerHitType2());
        ASSERT_FALSE(play.ball.CanHit());
        byEnd ? play.game.EndTime() : play.ball.ResetPos(false);
        play.Pass(2);
        EXPECT_FALSE(play.ball.IsMoving());
        EXPECT_EQ(play.game._currentHit, 0);
    }
}

}  // namespace
}  // namespace trellis::Tennis
