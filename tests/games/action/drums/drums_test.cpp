/*
 * Plays the drum game in a simulated world and checks when drums light, which strikes count and
 * how the play ends. The fixture runs one game, finds its controller and the hand's collider, and
 * passes that collider straight to a drum's trigger handler, so a strike needs no movement. Tests
 * wait for a light, strike, let exact times pass and then read the scores. The last test feeds in
 * motion samples instead.
 */
#include "engine/physics/collider_2d.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "games/action/drums/game_controller_drums.h"
#include "games/action/drums/levels.h"
#include "support/game_play.h"

namespace trellis::DrumsGame {
namespace {

class DrumsTest : public testing::Test {
protected:
    Drum& Nth(int index) { return *game._drums[index]; }
    void WaitForLight(int index) {
        ASSERT_TRUE(play.PassUntil([&] { return Nth(index)._canBeHit; }, 30));
    }
    void Strike(int index) { Nth(index).OnTriggerEnter(hand); }

    // Declared first, because game and hand are references into its world and members are
    // initialised in this order.
    GamePlay play{"drums"};
    GameController_Drums& game = play.Find<GameController_Drums>();
    Collider2D& hand = game.object.SceneRoot().Find("Hand")->Require<Collider2D>();
};

TEST_F(DrumsTest, TheStartCountsDownTheGamesOwnTime) {
    EXPECT_EQ(play.Hud()._timerText->text, "120");
    play.GetWorld().Time().SetScale(2);
    // At double speed the 120 seconds shown last 60 of the seconds passed here, so the end must
    // come in the 61st.
    EXPECT_FALSE(play.PassUntil([&] { return play.EndStars().has_value(); }, 60));
    EXPECT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 1));
}

TEST_F(DrumsTest, OnlyALitDrumCountsAndOnlyOnce) {
    WaitForLight(0);
    // Drum 1 is still dark, so of these three strikes only the first on drum 0 scores, for 5
    // points. Drum 1 then lights between 0.4 and 0.6 seconds later.
    Strike(1);
    Strike(0);
    Strike(0);
    play.Pass(0.4F);
    EXPECT_FALSE(Nth(1)._canBeHit);
    play.Pass(0.2F);
    EXPECT_TRUE(Nth(1)._canBeHit);
    play.Pass(1);
    EXPECT_EQ(game._score, 5);
    EXPECT_EQ(play.Hud().Score(), 5);
}

TEST_F(DrumsTest, AStrikeCountsInTheGraceButNotAfterIt) {
    WaitForLight(0);
    // Level 1's interval is 5 seconds: at 5.1 the pulse is gone, yet the strike still scores.
    play.Pass(5.1F);
    EXPECT_FALSE(Nth(0)._pulse->IsActive());
    Strike(0);
    play.Pass(0.6F);
    const int next = game._curretDrum;
    play.Pass(4);
    EXPECT_EQ(game._score, 5);
    // The next drum lit about 0.5 seconds after the strike, so it has now had roughly 0.6 + 4 +
    // 1.25 - 0.5 = 5.35 seconds. The strike comes too late, and the miss takes the score from 5 to
    // 0.
    play.Pass(1.25F);
    Strike(next);
    play.Pass(1.2F);
    EXPECT_EQ(game._score, 0);
}

TEST_F(DrumsTest, AQuickPlayerIsNotFailedByAnEarlierLighting) {
    for (const int drum : {0, 1, 2}) {
        WaitForLight(drum);
        Strike(drum);
    }
    // Three quick strikes bring drum 0 round again after about 1.5 seconds. A timer left over from
    // its first lighting would run out some 3.5 seconds into this one, before the check at 4.9.
    WaitForLight(0);
    play.Pass(4.9F);
    EXPECT_TRUE(Nth(0)._canBeHit && Nth(0)._pulse->IsActive());
    EXPECT_EQ(game._score, 15);
}

TEST_F(DrumsTest, LightingALitDrumAgainStartsItsTimeAfresh) {
    WaitForLight(0);
    int misses = 0;
    Nth(0).missed.Connect(game, [&] { ++misses; });
    play.Pass(3);
    Nth(0).Activate(game._currentLvl, game._interval);
    // That is seven seconds after the first lighting but only four after the second.
    play.Pass(4);
    EXPECT_TRUE(Nth(0)._canBeHit && Nth(0)._pulse->IsActive());
    EXPECT_EQ(misses, 0);
    play.Pass(1.5F);
    EXPECT_EQ(misses, 1);
}

TEST_F(DrumsTest, EveryThirdCycleClimbsALevelUntilTheLastEndsThePlay) {
    const struct {
        std::size_t drums;
        float interval;
    } levels[] = {{3, 5},     {3, 4.83F}, {4, 4.83F}, {4, 4.66F}, {5, 4.66F}, {5, 4.49F},
                  {6, 4.49F}, {6, 4.32F}, {6, 4.32F}, {6, 4.15F}, {6, 4.15F}, {6, 3.98F}};
    int level = 0, strikes = 0;
    for (const auto& [drums, interval] : levels) {
        ASSERT_EQ(game._currentLvl, ++level);
        ASSERT_EQ(game._activeDrums.size(), drums);
        EXPECT_NEAR(game._interval, interval, 1e-3F);
        // Each level lasts three rounds of its drums, which makes 180 strikes and 900 points over
        // the twelve levels.
        for (std::size_t i = 0; i < 3 * drums; ++i, ++strikes) {
            WaitForLight(i % drums);
            Strike(i % drums);
        }
    }
    EXPECT_EQ(play.EndStars(), 3);
    EXPECT_EQ(game._score, 5 * strikes);
    EXPECT_EQ(play.Hud().Score(), 5 * strikes);
}

TEST_F(DrumsTest, TheDrumsWaitBehindTheEndScreenAndASkipStepsOnce) {
    WaitForLight(0);
    game._score = 90;
    game.EndTime();
    Strike(0);
    play.Pass(8);
    // Eight seconds exceed the drum's interval, so its time stands still behind the end screen,
    // and the strike was ignored.
    EXPECT_TRUE(Nth(0)._canBeHit);

    play.Tap("re");
    ASSERT_TRUE(play.PassUntil([&] { return game.IsPlaying(); }, 2));
    EXPECT_EQ(game._currentLvl, 3);
    EXPECT_EQ(game._activeDrums.size(), 4U);
    // Climbing from level 1 reaches level 3 with an interval of 4.83; here it has the full 5.
    EXPECT_EQ(game._interval, 5);
    EXPECT_EQ(game._score, 90);
    EXPECT_FALSE(play.PassUntil([&] { return !game.IsPlaying(); }, 119));
    EXPECT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 3));
}

// The toms stand where only a bent arm strikes, so that swinging the limbs out straight does not play the
// kit.
TEST_F(DrumsTest, RealJumpingJacksStrikeTheBassDrumButPassTheTomsAndRealStandingStrikesNothing) {
    SKIP_WITHOUT_SAMPLES();
    std::array<int, kKit.size()> lit{}, struck{};
    for (std::size_t i = 0; i < kKit.size(); ++i) {
        game._drums[i]->lit.Connect(game, [&lit, i](float) { ++lit[i]; });
        game._drums[i]->struck.Connect(game, [&struck, i] { ++struck[i]; });
    }
    play.UseMotion("idle");
    play.Pass(18);
    EXPECT_THAT(struck, testing::Each(0));
    lit = {};
    play.UseMotion("jumping_jacks");
    play.Pass(30);
    int tomsLit = 0;
    for (std::size_t i = 0; i < kKit.size(); ++i) {
        if (kKit[i].kind != DrumKind::Tom) continue;
        tomsLit += lit[i];
        EXPECT_EQ(struck[i], 0) << "tom " << i;
    }
    // Had no tom been lit, the zeros above would prove little.
    EXPECT_GE(tomsLit, 1);
    EXPECT_EQ(kKit[2].kind, DrumKind::Bass);
    EXPECT_GE(lit[2], 1);
    EXPECT_GE(struck[2], lit[2]);
}

}  // namespace
}  // namespace trellis::DrumsGame
