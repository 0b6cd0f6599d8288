/*
 * Checks the scoring of single balls and the start of the level ladder. ScoreAfterFirstBall
 * isolates one ball: it looks for a seed whose first ball is of the wanted kind, removes the
 * others as they appear, and reads the score and the rate text once that ball is gone.
 */
#include "engine/ui/text.h"
#include "games/ball/head_catch/head_ball_obj.h"
#include "support/game_play.h"

namespace trellis::HeadBallGame {
namespace {

// Plays the first ball, which comes from the left, with 50 points in hand, and returns the score after it.
int ScoreAfterFirstBall(bool bad, float tilt, std::string& rate) {
    // Has no upper limit: it tries seeds 1, 2, 3 and so on until the first ball is of the wanted
    // kind.
    for (std::uint32_t seed = 1;; ++seed) {
        GamePlay play("headcatch", 0, {.seed = seed});
        auto& game = play.Find<GameController_HeadBall>();
        const Handle<HeadBallObj> first = play.Find<HeadBallObj>();
        if (first->IsBad() != bad) continue;
        // Starting at 50 leaves room to see a loss as well as a gain.
        game._score = 50;
        play.Body().headTilt = tilt;
        const auto aloneUntil = [&](const std::function<bool()>& done, float seconds) {
            // Runs at each check, before the condition is asked, so a ball that spawns later
            // cannot change the score.
            const auto clearOthers = [&] {
                for (HeadBallObj* ball : play.GetWorld().FindAllOfType<HeadBallObj>()) {
                    if (ball != first.Get()) ball->object.Parent()->Destroy();
                }
                return done();
            };
            return play.PassUntil(clearOthers, seconds);
        };
        EXPECT_TRUE(aloneUntil([&] { return !first; }, 15));
        // The condition is never true, so this plays the full 1.2 seconds and lets the score and
        // its text catch up.
        aloneUntil([] { return false; }, 1.2F);
        rate = game._rateText->text;
        return game._score;
    }
}

TEST(HeadCatch, ABallScoresByItsKindAndWhetherTheHeadMeetsIt) {
    struct Case {
        bool bad;
        float tilt;
        int score;
        const char* successes;
    };
    // The ball comes from the left, so -22 meets it and 22 leans away. A good ball gives 5 when
    // met and costs 5 when missed; a bad one costs 5 when met, and avoiding it counts as a success
    // without points.
    for (const Case& c :
         {Case{false, -22, 55, "1/"}, {false, 0, 45, "0/"}, {true, -22, 45, "0/"}, {true, 22, 50, "1/"}}) {
        std::string rate;
        EXPECT_EQ(ScoreAfterFirstBall(c.bad, c.tilt, rate), c.score) << c.bad << " " << c.tilt;
        EXPECT_THAT(rate, testing::StartsWith(c.successes));
    }
}

TEST(HeadCatch, ItStartsOnLevelOneAndEachLevelIsFaster) {
    GamePlay play("headcatch");
    auto& game = play.Find<GameController_HeadBall>();
    EXPECT_EQ(game._currentLvl, 1);
    game.NextLvl(true, true);
    EXPECT_FLOAT_EQ(game._minSpeed, 1.3F);
}

}  // namespace
}  // namespace trellis::HeadBallGame
