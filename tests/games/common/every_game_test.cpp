/*
 * Puts each game, at its first level, through being left at four points of its course, standing
 * still behind its end screen, playing alike twice and having its tile and texts. The four ways
 * out share ExpectNothingLeftBehind, which takes the leaving as a function, compares the menu with
 * its state before, and then enters the game again. Two plain tests at the end deal with named
 * games: what the rallies log, and when a small player is asked to come closer.
 */
#include "games/common/every_game.h"

#include "engine/audio/audio_system.h"
#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "frame/localization/localization_manager.h"
#include "frame/menu_choice.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/game_play.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

using playtest::Session;
using testing::IsEmpty;

TEST_SUITE_OVER_GAMES(EveryGameOnce, Levels::First);

int CountPersistentObjects(const World& world) {
    int count = 0;
    world.PersistentRoot().ForEachInTree([&](const Object&) { ++count; });
    return count;
}

// Enters the game, lets `leave` take it home, and compares the menu with how it was before.
void ExpectNothingLeftBehind(const std::string& id, const std::function<void(Session&)>& leave) {
    Session session;
    World& world = session.GetWorld();
    session.UseBot(MakeBotFor(id));
    session.OpenPanel(id);
    session.ChooseLevel(0);
    session.PassUntil([&] { return world.Scenes().IsLoadPending(id); }, 30);
    // Counted while the game's scene is still pending, so that persistent objects which the game
    // adds on loading stay out of the baseline and show as a difference after the return.
    const int persistentObjects = CountPersistentObjects(world);
    session.WaitForScene();

    leave(session);
    session.Pass(6);
    // One root means that the game's scene is gone, and the next line tells that the one left is
    // the menu. A failed ASSERT only returns from this helper, which skips the second visit below.
    ASSERT_EQ(world.Scenes().LoadedRoots().size(), 1U);
    EXPECT_TRUE(world.Scenes().IsLoaded(kMenuScene));
    EXPECT_EQ(CountPersistentObjects(world), persistentObjects);
    EXPECT_EQ(world.Time().EffectiveScale(), 1);
    EXPECT_EQ(world.Use<AudioSystem>().listenerVolume, 1);
    ASSERT_TRUE(MotionModuleV2::Instance);
    EXPECT_FALSE(MotionModuleV2::Instance->IsReCalibrating());
    EXPECT_EQ(MotionModuleV2::Instance->CurrentPictureMode(), PictureMode::Corner);

    // The same game is entered again in the same session, from a default body, to bring out
    // leftovers that the checks above do not count but that raise an error on a second start.
    session.Body() = {};
    session.StartGame(id);
    session.Pass(2);
    EXPECT_THAT(session.Errors(), IsEmpty());
}

void PlayAWhile(Session& session) {
    session.WaitForStart();
    session.Pass(6);
}

TEST_P(EveryGameOnce, CanBeLeftInItsCountDown) {
    ExpectNothingLeftBehind(GetParam().id, [](Session& session) {
        // A short fixed time stands in for WaitForStart here, so that the game is left before its
        // play has started.
        session.Pass(0.7F);
        ReturnToMenu(session.Controller());
    });
}

TEST_P(EveryGameOnce, CanBeLeftInPlay) {
    ExpectNothingLeftBehind(GetParam().id, [](Session& session) {
        PlayAWhile(session);
        session.Tap("quit");
    });
}

TEST_P(EveryGameOnce, PausesWhenThePlayerWalksOffAndCanBeLeftThen) {
    ExpectNothingLeftBehind(GetParam().id, [](Session& session) {
        session.WaitForStart();
        // The bot has to go first, since it writes to the same body and could overwrite the
        // position set next.
        session.UseBot(nullptr);
        session.Body().x = 900;
        // A game with a tracking module of its own has no head check.
        const bool paused = session.PassUntil([&] { return session.Controller().IsPaused(); }, 6);
        // Holds in two cases: the game paused and the module is at work, or it did not pause and
        // the module is resting.
        EXPECT_EQ(paused, !MotionModuleV2::Instance->IsResting());
        session.Tap("quit");
        // The menu counts nothing, but the count of the pause goes with the player.
        EXPECT_EQ(session.PassUntil(
                      [&] { return session.Controller().isMenu && session.Controller().IsPaused(); }, 3),
                  paused);
        // The player steps back in before the helper lets its six seconds pass, so that a pause
        // taken along into the menu can end before the time scale is expected to be 1.
        session.Body().x = 0;
    });
}

TEST_P(EveryGameOnce, CanBeLeftFromItsEndScreen) {
    if (!GetParam().graded) GTEST_SKIP() << "The game has no end screen";
    ExpectNothingLeftBehind(GetParam().id, [](Session& session) {
        PlayAWhile(session);
        // Ending the time by a call spares the case a full play; the way home is then the end
        // screen's own button.
        session.Controller().EndTime();
        session.Tap("home");
    });
}

TEST_P(EveryGameOnce, StandsStillBehindItsEndScreen) {
    if (!GetParam().graded) GTEST_SKIP() << "The game has no end screen";
    GamePlay play(GetParam().id);
    play.UseBot(MakeBotFor(GetParam().id));
    ASSERT_TRUE(play.PassUntil([&] { return play.EndStars().has_value(); }, 600));
    // Reads the score, both sides' points and the time scale afresh on each call. PassUntil stops
    // at the first difference from atTheEnd, so a false result means that none of the four was
    // seen to change in the whole span.
    const auto standing = [&] {
        const HudCanvas& hud = play.Hud();
        return std::tuple(hud.Score(), hud.PlayerPoints(), hud.OpponentPoints(),
                          play.GetWorld().Time().Scale());
    };
    const auto atTheEnd = standing();
    EXPECT_EQ(play.GetWorld().Time().Scale(), 1);

    // The right hand stays down, where it points at no button.
    play.UseBot(nullptr);
    play.Body() = {.x = 200, .stepsPerSecond = 3, .jump = true, .leftArm = {.circlesPerSecond = 2}};
    EXPECT_FALSE(play.PassUntil([&] { return standing() != atTheEnd; }, 6));
    const AudioSystem& audio = play.GetWorld().Use<AudioSystem>();
    // Sounds count only from here, six seconds after the end, as the ending may still play some of
    // its own. The ten seconds of moving about that follow must add none.
    const int soundsOnceTheStarsAreOut = audio.PlayCount();
    play.Body().x = -200;
    play.Body().jump = true;
    EXPECT_FALSE(play.PassUntil([&] { return standing() != atTheEnd; }, 10));
    EXPECT_EQ(audio.PlayCount(), soundsOnceTheStarsAreOut);
}

TEST_P(EveryGameOnce, PlaysTheSameForTheSameSeed) {
    // Both plays take the same options, and so the same seed. Comparing the object counts as well
    // catches plays that drift apart on the way and still end with equal scores.
    const playtest::PlayOptions options{.id = GetParam().id, .seconds = 20};
    const playtest::PlayReport first = Play(options);
    const playtest::PlayReport second = Play(options);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.objectCounts, second.objectCounts);
}

TEST_P(EveryGameOnce, HasItsTileItsBodyPartsAndItsTextsInBothLanguages) {
    const std::string& id = GetParam().id;
    Session session;
    EXPECT_TRUE(std::filesystem::exists(platform::DataPath("sprites/tiles/" + id + ".png")));
    EXPECT_THAT(session.GetWorld().Use<GameCatalog>().Find(id)->bodyParts, testing::Not(IsEmpty()));
    // For the id "tennis" the keys are "tennis", "tennis.info" and "tennis.help". Two identical
    // texts fail just as a missing one does.
    for (const std::string& key : {id, id + ".info", id + ".help"}) {
        const std::string english =
            LocalizationManager::GetLocalizedValue(key, LocalizationManager::kEnglish);
        const std::string persian =
            LocalizationManager::GetLocalizedValue(key, LocalizationManager::kPersian);
        EXPECT_FALSE(english.empty() || persian.empty() || english == persian) << key;
    }
}

// Each rally against the computer writes only the log lines of its own: table tennis its opponent's draws,
// the header rally its opponent's way to a service.
TEST(EveryRally, LogsOnlyItsOwnLines) {
    struct Case {
        std::string id;
        int versusLevel;
        bool logsDraws, logsRunToService;
    };
    const Case cases[] = {
        {"pingpong", 3, true, false}, {"tennis", 4, false, false}, {"headball", 1, false, true}};
    const auto count = [](const std::string& log, const std::string& line) {
        long lines = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
        return lines;
    };
    for (const Case& c : cases) {
        // A game that is not in the list is passed over, not failed, so the test also holds where
        // only some of the three are present.
        if (!std::ranges::any_of(playtest::ListGames(), [&](const auto& game) { return game.id == c.id; }))
            continue;
        SCOPED_TRACE(c.id);
        GamePlay play(c.id, c.versusLevel);
        play.UseBot(MakeBotFor(c.id));
        // Both lines looked for are written at info level, so the filter has to let that level
        // through before the play goes on.
        platform::SetLogFilter(platform::LogLevel::Info);
        testing::internal::CaptureStderr();
        // The opponent misses, and then goes to serve.
        const bool missed = play.PassUntil([&] { return play.Hud().PlayerPoints() > 0; }, 120);
        play.Pass(6);
        const std::string log = testing::internal::GetCapturedStderr();
        platform::SetLogFilter(platform::LogLevel::Warning);
        // Checked only after the capture is read and the filter is back at Warning, because a
        // failed ASSERT leaves the test at once and would carry both over into later tests.
        ASSERT_TRUE(missed);
        EXPECT_EQ(count(log, "info: SetOpponentHitFailSuccess: ") > 0, c.logsDraws);
        EXPECT_EQ(count(log, "info: >>>>>>>>>> ") > 0, c.logsRunToService);
    }
}

// Games whose own fixed rules miss the jumps of a child where an adult stands, or of a player far away.
TEST(SmallPlayer, IsAskedToComeCloserByTheGamesThatCannotSeeItsJumps) {
    for (const char* id : {"ropejump", "runner", "pose"}) {
        for (const float height : {0.55F, 0.4F, platform::Skeleton::kOutlineHeightShare}) {
            GamePlay play(id, 0, {.body = {.size = platform::SizeOfHeightShare(height)}});
            play.Pass(3);
            // The third height equals the limit, and as the comparison is strict it does not count
            // as small: no advice is expected there.
            const bool small = height < platform::Skeleton::kOutlineHeightShare;
            EXPECT_STREQ(MotionModuleV2::Instance->SizeAdvice(), small ? "tracking.closer" : "")
                << id << height;
        }
    }
}

}  // namespace
}  // namespace trellis
