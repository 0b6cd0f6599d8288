/*
 * Plays a bare ladder game inside a test session and checks how its score moves it between levels,
 * by hits and by time-outs. LadderPlay registers the game with the session, and Reach puts it at a
 * chosen level and score without playing up to there. The tests then trigger hits or time-outs
 * directly and let time pass, because the results arrive later, some of them after "re" is tapped
 * on the end screen. The level's own score and the HUD's total are followed apart: the first
 * starts over with a level, the second runs on.
 */
#include "frame/level_ladder.h"

#include "art/day.h"
#include "art/theme.h"
#include "engine/ui/image.h"
#include "frame/game_scene.h"
#include "frame/progress.h"
#include "support/game_play.h"

namespace trellis {
namespace {

// Counts the difficulty steps. The count starts at 0 and is expected to equal the level, so one
// step belongs to level 1 itself and one to each level climbed, a skip of two included.
struct LadderGame : LevelLadder {
    explicit LadderGame(const LadderRules& rules) : LevelLadder(rules) {}
    void DifficultyStep() override { ++difficulty; }

    int difficulty = 0;
};

class LadderPlay : public GamePlay {
public:
    explicit LadderPlay(const LadderRules& rules = {}) : GamePlay("ladder", 0, Options(rules)) {}

    // Looked up at each call instead of being kept, so that after a replay the tests read the game
    // that is in the world then.
    LadderGame& Game() { return Find<LadderGame>(); }

    // As if the level's score had been earned by hits, after some points on earlier levels.
    static constexpr int kEarlierPoints = 50;

    // Climbs only upwards: a level below the current one leaves the ladder where it is. Score, bar
    // and HUD are then set by hand and must agree, for example 95 gives a bar of 0.95 and a HUD
    // total of 145.
    void Reach(int level, int score) {
        while (Game()._currentLvl < level) Game().NextLvl(false, true);
        Game()._score = score;
        Hud().levelFill->fillAmount = static_cast<float>(score) / 100;
        Hud().GetScore(kEarlierPoints + score);
    }

private:
    // Static because it runs while the base class is still being constructed.
    static playtest::SessionOptions Options(const LadderRules& rules) {
        // The rules are captured by value, since the scene is built from this function later, when
        // the constructor's argument may be gone.
        const auto build = [rules](Object& scene) {
            BuildGameFrame(scene.AddChild("Game").Add<LadderGame>(rules),
                           {.stars = {{{10, 20, 40}}}, .sceneTakesOverModule = true});
        };
        return {.extraGames = {{.buildScene = build, .id = "ladder"}}};
    }
};

// A right hit is worth 5 and a wrong one takes the score to 0. Reaching 100 by hits skips a level,
// 3 to 5, but from level 10 on climbs just one. A time-out repeats the level at 60, climbs one at
// 61 to 85 and two from 86, again with just one from level 10. On level 12 passing ends the play,
// while 60 still means another try.
TEST(LevelLadder, MovesByTheScore) {
    enum Event { kRightHit, kWrongHit, kTimeOut };
    struct Case {
        int level, score;
        Event event;
        // The score after the event is read from the bar, not from the game's field.
        int levelAfter, scoreAfter;
        // The HUD's score, which the end screen grades, beyond the earlier levels' points.
        int totalAfter;
        // Otherwise the ladder has stopped, and the play has ended.
        bool goesOn = true;
    };
    // clang-format off
    const Case cases[] = {
        {1,  0,  kRightHit, 1,  5,   5},
        {1,  3,  kWrongHit, 1,  0,   0},
        {1,  0,  kWrongHit, 1,  0,   0},
        {3,  95, kRightHit, 5,  0,   100},
        {9,  95, kRightHit, 11, 0,   100},
        {10, 95, kRightHit, 11, 0,   100},
        {11, 95, kRightHit, 12, 0,   100},
        {12, 95, kRightHit, 12, 100, 100, false},
        {2,  60, kTimeOut,  2,  0,   60},
        {2,  61, kTimeOut,  3,  0,   61},
        {2,  85, kTimeOut,  3,  0,   85},
        {2,  86, kTimeOut,  4,  0,   86},
        {10, 86, kTimeOut,  11, 0,   86},
        {12, 60, kTimeOut,  12, 0,   60},
        {12, 61, kTimeOut,  12, 61,  61,  false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", score " << c.score);
        LadderPlay play;
        play.Reach(c.level, c.score);
        if (c.event == kRightHit) play.Game().RightHit();
        if (c.event == kWrongHit) play.Game().WrongHit();
        if (c.event == kTimeOut) play.Game().EndTime();
        play.Pass(0.9F);
        // After 0.9 seconds the hit has not yet reached the level's score, so the old value must
        // still stand.
        EXPECT_EQ(play.Game()._score, c.score);
        // A time-out waits for this tap before the ladder moves. Where the play has ended the tap
        // is left out, as it would start a replay.
        if (c.event == kTimeOut && c.goesOn) play.Tap("re");
        play.Pass(2.2F);

        EXPECT_EQ(play.Game()._currentLvl, c.levelAfter);
        EXPECT_EQ(play.Game().difficulty, c.levelAfter);
        EXPECT_FLOAT_EQ(play.Hud().levelFill->fillAmount, static_cast<float>(c.scoreAfter) / 100);
        EXPECT_EQ(play.Hud().Score(), LadderPlay::kEarlierPoints + c.totalAfter);
        EXPECT_EQ(play.Game().IsPlaying(), c.goesOn);
        EXPECT_EQ(play.Game()._gameStarted, c.goesOn);
        EXPECT_EQ(play.EndStars().has_value(), !c.goesOn);
    }
}

// With the hit counted, 60 would become 65 and climb, and 85 would become 90 and skip to level 4.
// The levels expected here, 2 and 3, show that the score at the time-out decides, although the HUD
// already has the 5 points more.
TEST(LevelLadder, ATimeOutDecidesByItsOwnScoreThoughTheEndScreenCountsAHitOnItsWay) {
    for (const auto& [score, levelAfter] : {std::pair(60, 2), {85, 3}}) {
        SCOPED_TRACE(score);
        LadderPlay play;
        play.Reach(2, score);
        play.Game().RightHit();
        play.Game().EndTime();
        play.Pass(0.5F);
        EXPECT_EQ(play.Hud().Score(), LadderPlay::kEarlierPoints + score + 5);
        play.Tap("re");
        play.Pass(2.2F);
        EXPECT_EQ(play.Game()._currentLvl, levelAfter);
    }
}

TEST(LevelLadder, WaitsBehindEachTimeOutAndKeepsTheTotal) {
    LadderPlay play;
    const Progress progress(play.Platform().settings, "ladder");
    // The 120 seconds are booked before the test lets any time pass, and a second round makes them
    // 240. The 200 seconds spent behind the end screen add nothing.
    EXPECT_EQ(progress.PlaySeconds(), 120);
    play.Game().WrongHit();
    play.Pass(120.5F);
    // Thirteen hits right after the time-out give 65 points, above the 40 needed for three stars.
    // The hit made a second later, with the end screen up, is ignored, so the last total is 65 + 5
    // = 70.
    for (int i = 0; i < 13; ++i) play.Game().RightHit();
    play.Pass(1);
    EXPECT_EQ(play.EndStars(), 3) << "hits that were still on their way count";

    play.Game().RightHit();
    play.Pass(200);
    EXPECT_EQ(play.Hud().Score(), 65);
    EXPECT_EQ(play.Game()._currentLvl, 1);

    play.Tap("re");
    play.Game().RightHit();
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 123));
    EXPECT_EQ(play.Game()._currentLvl, 1) << "the time-out found no points, and the level was tried again";
    EXPECT_EQ(progress.HighScore(), 70);
    EXPECT_EQ(progress.PlaySeconds(), 240);
}

TEST(LevelLadder, TheDayGoesByWithEveryLevelGainedUntilTheNight) {
    LadderPlay play;
    auto& air = play.Game().object.AddChild("Sky").Add<Environment>();
    // A copy of the starting air, to compare with after the day has changed the live one.
    const Atmosphere morning = air;
    PassTheDay(play.Game(), air);
    std::vector<int> climbed;
    // Connected before Reach, so the list also holds the climbs to 2 and 3 that Reach makes; the
    // hit then adds 4 and 5.
    play.Game().climbed.Connect(play.Game(), [&](int level) { climbed.push_back(level); });

    play.Reach(3, 95);
    play.Game().RightHit();
    play.Pass(4.5F);
    EXPECT_EQ(climbed, (std::vector{2, 3, 4, 5})) << "a skip climbs two levels";
    EXPECT_LT(air.sunElevation, morning.sunElevation);
    EXPECT_NE(air.skyColor, morning.skyColor);

    const auto& day = air.object.Require<art::DayClock>();
    EXPECT_EQ(day.HourOf(1).skyColor, morning.skyColor);
    // Neighbouring hours must differ in sky colour, or a gained level would not be seen in the
    // sky.
    for (int level = 2; level <= LevelLadder::kLastLevel; ++level)
        EXPECT_NE(day.HourOf(level).skyColor, day.HourOf(level - 1).skyColor) << "level " << level;
    play.Reach(LevelLadder::kLastLevel, 0);
    play.Pass(4.5F);
    const Color night = art::LookOf(art::Theme::Night).air.skyColor;
    EXPECT_NEAR(air.skyColor.r, night.r, 1e-3F);
    EXPECT_NEAR(air.skyColor.g, night.g, 1e-3F);
    EXPECT_NEAR(air.skyColor.b, night.b, 1e-3F);
    EXPECT_EQ(air.shadowRange, morning.shadowRange);
}

// Both ways past level 12 are tried: the hit brings 95 to 100, and the time-out finds 95, which is
// above 60. The replay must drop the level and also the HUD's total.
TEST(LevelLadder, PassingTheLastLevelEndsThePlayAndReplayStartsAfresh) {
    for (const bool byTimeOut : {false, true}) {
        LadderPlay play;
        play.Reach(12, 95);
        byTimeOut ? play.Game().EndTime() : play.Game().RightHit();
        play.Pass(1.2F);
        EXPECT_FALSE(play.Game()._gameStarted);
        play.Tap("re");
        play.Pass(0.1F);
        play.WaitForStart();
        EXPECT_EQ(play.Game()._currentLvl, 1);
        EXPECT_EQ(play.Hud().Score(), 0);
    }
}

// A score of 90 earns a skip, and with the limit off it leads from 11 to 13, where the default
// rules would stop at 12. No "re" is tapped, and the stored play time stays 0.
TEST(LevelLadder, WithoutAnEndScreenTheVerdictAppliesAtOnceByTheGamesOwnTimer) {
    LadderPlay play({.timer = LadderRules::Timer::Own, .skipIsLimited = false, .hasEndScreen = false});
    play.Reach(11, 90);
    play.GetWorld().Time().SetScale(2);
    play.Pass(62);
    EXPECT_EQ(play.Game()._currentLvl, 13);
    EXPECT_FALSE(play.EndStars());
    EXPECT_EQ(Progress(play.Platform().settings, "ladder").PlaySeconds(), 0);
}

}  // namespace
}  // namespace trellis
