/*
 * Plays the circular dodge game from start to end screen, steering it by lean, arm, key, bot or
 * recorded motion. DodgePlay adds the shared moves: clearing mines, crashing a run and hovering
 * over a button. A crash ends a run but not the play, so many cases compare the run's own score
 * and panel with the HUD's score and clock, which go on. Handles show whether a restart kept the
 * controller or replaced it. Cases about the first start or the count-down use a bare Session,
 * because they must act before the game is running.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu_choice.h"
#include "frame/progress.h"
#include "games/action/circular_dodge/field.h"
#include "games/action/circular_dodge/game_controller_circular_dodge.h"
#include "games/action/circular_dodge/menu.h"
#include "games/action/circular_dodge/player.h"
#include "platform/settings_store.h"
#include "playtest/play.h"
#include "support/game_play.h"
#include "support/temp_folder.h"

namespace trellis::CircularDodge {
namespace {

constexpr const char* kId = "circulardodge";

class DodgePlay : public GamePlay {
public:
    DodgePlay() : GamePlay(kId) {}

    // Searched for on each call, because a fresh start from the end screen brings a new
    // controller.
    GameController_CircularDodge& Game() { return Find<GameController_CircularDodge>(); }
    // Clockwise from the top.
    static float Stop() { return DeltaAngle(PlayerManager::ins->object.WorldEuler().z, 0) / kTurnDegrees; }
    // Takes away the mines that exist at this moment and does nothing to the spawner.
    void RemoveMines() {
        for (HitDetection* mine : GetWorld().FindAllOfType<HitDetection>()) mine->object.Destroy();
    }
    // Earns some points, and then leans into a mine.
    void Crash() {
        // The bot is taken off again after 25 seconds, which leaves the body to the fixed lean
        // that holds the moon to one side until a mine hits. The ASSERT below leaves only this
        // method when it fails, so the calling test would still run on.
        UseBot(MakeBotFor(kId));
        Pass(25);
        UseBot(nullptr);
        Body().lean = 17;
        ASSERT_TRUE(PassUntil([&] { return Game().GameoverPanel->IsActive(); }, 90));
        Body().lean = 0;
    }
    // Moves the right hand until its marker rests on the button, and holds it there.
    bool Hover(const char* name, const std::function<bool()>& done) {
        // Both are handles because either object may vanish while the hand is held, and steer
        // checks them before each use.
        const Handle<Object> button = GetWorld().Find(name);
        const Handle<Object> marker = Game().GameoverPanel->Find("Hand");
        Vec2 hand{100, 0};
        const auto steer = [&] {
            // Each call adds a fiftieth of the distance still open: a gap of 50 moves the hand by
            // 1, a gap of 5 by 0.1. The marker thus closes in without the test having to know how
            // arm positions map onto the panel.
            if (button && marker) hand += 0.02F * Vec2(button->Position() - marker->Position());
            Body().rightArm.fromShoulder = hand;
            return done();
        };
        return PassUntil(steer, 10);
    }

    // The base class is built before this member, so its platform and settings are there to read
    // from.
    const GamePreferences preferences{Platform().settings};
};

TEST(CircularDodge, TheMoonFollowsTheLeanFromStopToStop) {
    DodgePlay play;
    // A mine that hit during the leaning would end the run and spoil the positions.
    play.RemoveMines();
    for (const auto& [lean, stop] :
         {std::pair{4.F, 0}, {15.F, 1}, {36.F, 2}, {-36.F, -2}, {-15.F, -1}, {0.F, 0}}) {
        play.Body().lean = lean;
        play.Pass(2);
        EXPECT_NEAR(play.Stop(), stop, 0.01) << lean;
    }
    // The last lean in the list is 0, so the one stop reached here comes from the key alone.
    play.Platform().input[platform::Key::Right].Set(true);
    play.Pass(1);
    EXPECT_NEAR(play.Stop(), 1, 0.01);
}

TEST(CircularDodge, ARealLeanTurnsTheMoonAndARealStandDoesNot) {
    SKIP_WITHOUT_SAMPLES();
    for (const bool leans : {true, false}) {
        DodgePlay play;
        play.RemoveMines();
        const float seconds = play.UseMotion(leans ? "lean" : "idle");
        // The same wait serves both recordings: the lean has to bring the moon almost a full stop
        // round, and the idle stand must not do so in its whole length.
        EXPECT_EQ(play.PassUntil([&] { return std::abs(play.Stop()) > 0.9F; }, seconds), leans);
    }
}

TEST(CircularDodge, NoSideComesThreeTimesInARow) {
    DodgePlay play;
    auto& spawner = play.Find<ObstacleSpawner>();
    // A known start: side 0 counts as the one given last.
    spawner.lastDirection = spawner.directionCount = 0;
    std::vector<int> sides;
    // The result is written back because the next call compares its draw with it. The second draw
    // repeats 0 and is turned into 1, while the third and fourth differ from the last side and
    // pass. The fifth may repeat 1 once. The last three draws each match the side just given and
    // are turned round one after another.
    for (const int drawn : {0, 0, 0, 1, 1, 1, 0, 1})
        sides.push_back(spawner.lastDirection = spawner.ChooseDirection(drawn));
    EXPECT_THAT(sides, testing::ElementsAre(0, 1, 0, 1, 1, 0, 1, 0));
}

TEST(CircularDodge, AGemCountsAndIsSkippedWhileNoPointIsFarEnough) {
    DodgePlay play;
    play.RemoveMines();
    SpawnGems& gems = *play.Game()._gemSpawner;
    // The player's own place becomes the only point, always at distance 0, so 25 seconds go by
    // without a gem. With the real points back, one appears within about ten.
    const auto points = std::exchange(gems.points, {gems.player});
    EXPECT_FALSE(play.PassUntil([&] { return gems.Gem->IsActive(); }, 25));
    gems.points = points;
    ASSERT_TRUE(play.PassUntil([&] { return gems.Gem->IsActive(); }, 10.1F));
    EXPECT_GE(glm::distance(gems.Gem->Position(), gems.player->Position()), 2);

    // Another copy of the program adds its gems to the file meanwhile.
    const TempFolder folder;
    // Both stores work on one file. The 40 gems added by the other one and the gem caught here
    // must make 41, which a count kept in memory and written over the file would miss.
    play.Platform().settings.Open(folder / "settings.db");
    platform::SettingsStore other;
    other.Open(folder / "settings.db");
    other.AddInt(GamePreferences::GEMS, 40);
    // Leans fully to the side on which the gem lies, 36 being the lean that reaches the second
    // stop.
    play.Body().lean = 36 * glm::sign(gems.Gem->Position().x);
    EXPECT_TRUE(play.PassUntil([&] { return play.preferences.Gems.Get() == 41; }, 3));
    // The next gem comes no sooner than 4.9 seconds after the catch, and no later than about 10.1.
    EXPECT_FALSE(play.PassUntil([&] { return gems.Gem->IsActive(); }, 4.9F));
    EXPECT_TRUE(play.PassUntil([&] { return gems.Gem->IsActive(); }, 5.2F));
}

TEST(CircularDodge, ACrashStoresTheRunAndTheHandRestartsItUnderTheSameClock) {
    DodgePlay play;
    play.Crash();
    // Copied now, since the restart sets the controller's Score back to 0.
    const int counter = play.Game().Score;
    EXPECT_GT(counter, 0);
    EXPECT_NE(counter, play.Hud().Score());
    EXPECT_FALSE(TheGlobals::playingMode);
    EXPECT_EQ(play.preferences.LastScore.Get(), counter);
    EXPECT_EQ(play.Game().gameoverScoreText->text, std::to_string(counter));
    // The first run is also the best so far, so its score appears as the high score too.
    EXPECT_EQ(play.Game().gameoverHighScoreText->text, fmt::format("HIGH SCORE : {}", counter));
    // The stored progress follows the HUD's score, not the counter of the run.
    EXPECT_EQ(Progress(play.Platform().settings, kId).HighScore(), play.Hud().Score());

    const Handle<GameController_CircularDodge> first = play.Game();
    const int clock = play.Hud().RemainedTime();
    const int score = play.Hud().Score();
    const int level = first->_currentLvl;
    ASSERT_TRUE(play.Hover("restart", [&] { return TheGlobals::playingMode; }));
    // The handle still holds, so the run was restarted inside the same controller, with its level,
    // the HUD score and the clock carried on.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->GameoverPanel->IsActive());
    EXPECT_EQ(first->Score, 0);
    EXPECT_LT(play.Hud().RemainedTime(), clock);
    EXPECT_EQ(play.Hud().Score(), score);
    EXPECT_EQ(first->_currentLvl, level);

    // The field is whole again: the next mine ends this run too, and the clock still ends the play.
    play.Body().lean = 17;
    ASSERT_TRUE(play.PassUntil([&] { return first->GameoverPanel->IsActive(); }, 60));
    play.Body().lean = 0;
    EXPECT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, clock + 2.F));
    EXPECT_EQ(play.Game().Score, first->Score);
}

// The run is over, not the play: the clock runs on behind the panel and ends the play on time.
TEST(CircularDodge, ACrashLeavesThePlayToTheClock) {
    {
        DodgePlay play;
        play.Crash();
        const int clock = play.Hud().RemainedTime();
        play.Pass(3);
        EXPECT_LT(play.Hud().RemainedTime(), clock - 1);
        EXPECT_FALSE(play.EndStars());
        EXPECT_TRUE(play.Game().GameoverPanel->IsActive());
        // Three seconds are already gone, so this wait reaches to about two seconds before the
        // clock runs out. The end must then fall into the next seven.
        EXPECT_FALSE(play.PassUntil([&] { return play.EndStars().has_value(); }, clock - 5.F));
        EXPECT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 7));
        EXPECT_FALSE(play.Game().GameoverPanel->IsActive());
    }
    // A hand that wanders over the panel either leaves the game through it, and is said to, or plays on
    // to the end screen.
    for (const std::uint32_t seed : {900U, 901U}) {
        const playtest::PlayReport noise = playtest::Play({.id = kId, .seed = seed, .body = "noise"});
        // Exactly one of the two must be true: neither would mean that the play got stuck.
        EXPECT_NE(noise.ended, noise.leftGame) << seed;
        EXPECT_THAT(noise.errors, testing::IsEmpty()) << seed;
    }
}

TEST(CircularDodge, AfterACrashTheEndScreenStartsAfresh) {
    DodgePlay play;
    play.Crash();
    const Handle<GameController> first = play.Game();
    first->EndTime();
    play.Tap("re");
    // Unlike the restart from the panel, this one replaces the controller, so the old handle turns
    // empty.
    EXPECT_TRUE(play.PassUntil([&] { return !first && TheGlobals::playingMode; }, 6));
}

TEST(CircularDodge, ItsSettingsMuteAndBothExitsLeadToTheMenu) {
    for (const bool byEscape : {false, true}) {
        DodgePlay play;
        play.Crash();
        play.Tap("options");
        play.Tap("music");
        EXPECT_EQ(play.preferences.Music.Get(), 0);
        EXPECT_TRUE(play.Game().bgMusic->mute);
        // The music switch must leave the effects alone.
        EXPECT_FALSE(TheGlobals::sManager->allAudio[SoundManager::kCrash]->mute);
        play.Tap("done");
        play.Pass(1.2F);
        // Pressed only in the round that leaves by Escape, which then confirms with "yes"; the
        // other round taps "leave".
        play.Platform().input[platform::Key::Escape].Set(byEscape);
        play.Tap(byEscape ? "yes" : "leave");
        play.Pass(2);
        EXPECT_TRUE(play.GetWorld().Scenes().IsLoaded(kMenuScene));
        EXPECT_FALSE(play.GetWorld().Scenes().IsLoaded(kId));
    }
}

TEST(CircularDodge, TheFirstStartSetsItsOwnPreferencesAndNoOthers) {
    playtest::Session session;
    platform::SettingsStore& settings = session.Platform().settings;
    // These values stand in the store before the game first starts. The stage and the user name
    // must come through both starts, and the game's own HighScore must read 0.
    settings.SetInt("High Score", 9);
    settings.SetInt("CURRENT_STAGE", 4);
    settings.SetString("userName", "Sara");
    const GamePreferences preferences(settings);
    for (int start = 0; start < 2; ++start) {
        session.StartGame(kId);
        EXPECT_EQ(preferences.Sound.Get(), 1);
        EXPECT_EQ(preferences.Music.Get(), start == 0 ? 1 : 0) << "only the first start sets it";
        EXPECT_EQ(preferences.HighScore.Get(), 0);
        EXPECT_EQ(preferences.LastScore.Get(), 0);
        EXPECT_EQ(settings.GetInt("CURRENT_STAGE"), 4);
        EXPECT_EQ(settings.GetString("userName"), "Sara");
        // Set to 0 after the first start, so that the second would show up if it wrote the
        // starting value of 1 again.
        preferences.Music.Set(0);
        ReturnToMenu(session.Controller());
        session.Pass(3);
    }
}

TEST(CircularDodge, ItsSettingsHoldTheCountDown) {
    playtest::Session session;
    session.OpenPanel(kId);
    session.ChooseLevel(0);
    session.WaitForScene();
    session.Tap("settings");
    // Six seconds with the settings open must not start the game; closing them lets the count-down
    // finish.
    session.Pass(6);
    EXPECT_FALSE(session.Controller()._gameStarted);
    session.Tap("done");
    session.WaitForStart();
}

// A first-timer who touched a mine on the third level of the ladder used to go home with no star.
TEST(CircularDodge, AFirstTimerWhoMeetsAMineEarlyStillEarnsAStar) {
    const playtest::PlayReport report =
        playtest::Play({.id = "circulardodge", .seed = 506, .body = "novice"});
    // A play that never reached its end has no stars, so this has to hold before the value is
    // read.
    ASSERT_TRUE(report.stars.has_value());
    EXPECT_GE(*report.stars, 1) << report.score;
}

}  // namespace
}  // namespace trellis::CircularDodge
