/*
 * Runs the application in scripted sessions, from boot through menu and game and back again.
 * WithTestGame adds two tiny games to the session, so that the tests depend on no real game's
 * rules. A session is driven by taps, the player's body and passing time, and is then judged by
 * its texts, loaded scenes and recorded events. Several tests repeat their steps for other
 * languages, cameras or moments, with a new session in each round.
 */
#include <fstream>

#include "app/command_line.h"
#include "frame/game_scene.h"
#include "frame/init.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu_choice.h"
#include "platform/body/desk_body.h"
#include "platform/camera/camera_feed.h"
#include "support/game_play.h"
#include "support/temp_folder.h"
#include "tracking/view/module_screens.h"

namespace trellis {
namespace {

// Adds nothing to the base controller, for tests that need only a game to open, pause or leave.
class Waiting : public GameController {};

// Plays for a second, and counts its time-outs.
class Timed : public GameController {
public:
    void StartGame() override {
        GameController::StartGame();
        // The base class starts the game first; the timer then gets its one second.
        HudCanvas::Instance->StartTimer(1);
    }
    void EndTime() override {
        ++endTimes;
        GameController::EndTime();
    }
    // Static, so that the count outlives the scene that held the controller. A test that reads it
    // has to reset it first.
    static inline int endTimes = 0;
};

playtest::SessionOptions WithTestGame() {
    const auto build = [](Object& scene) {
        // Runs when the session builds the scene, not here. The capture-free lambda refers to
        // nothing that ends with this function.
        BuildGameFrame(scene.AddChild("Game").Add<Waiting>(), {.sceneTakesOverModule = true});
    };
    const auto buildTimed = [](Object& scene) {
        BuildGameFrame(scene.AddChild("Game").Add<Timed>(), {.sceneTakesOverModule = true});
    };
    return {.extraGames = {{.levels = 2, .graded = false, .buildScene = build, .id = "waiting"},
                           {.levels = 1, .buildScene = buildTimed, .id = "timed"}}};
}

TEST(Application, BootsAgainInTheSameProcessInEitherLanguage) {
    // Init::english is static and so outlasts a session. The second round asks for the other
    // language and would show a value left over from the first.
    for (const bool persian : {true, false}) {
        playtest::SessionOptions options = WithTestGame();
        options.persian = persian;
        GamePlay play("waiting", 1, options);
        EXPECT_EQ(play.Controller().lvl, 1);
        EXPECT_EQ(Init::english, !persian);
        EXPECT_EQ(Localized("tracking.paused") == "Paused", !persian);
    }
}

TEST(Application, TheCommandLineOverridesTheLanguageOfTheBuildForOneRun) {
    struct Case {
        std::vector<const char*> arguments;
        // Empty means that no language was asked for, so the one of the build stands.
        std::optional<bool> english;
        bool refused;
    };
    const Case cases[] = {{{}, std::nullopt, false},
                          {{"--persian"}, false, false},
                          {{"--english"}, true, false},
                          {{"--persian", "--english"}, std::nullopt, true}};
    for (const auto& [arguments, english, refused] : cases) {
        // The first argument is the program's name, as in any argv.
        std::vector<const char*> argv{"trellisplay"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // Keeps what the parser writes to the error stream out of the test's own output.
        testing::internal::CaptureStderr();
        const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(line.exitCode.has_value(), refused) << arguments.size();
        if (!refused) {
            EXPECT_EQ(line.english, english) << arguments.size();
        }
    }
}

TEST(Application, TheStandInGetsIntoAGameUnaidedAndHasWordsForAllItsKeys) {
    playtest::Session session(WithTestGame());
    platform::Services& services = session.Platform();
    // No key is pressed in this test, so the feed's own resting behaviour has to be enough to get
    // the game started.
    session.UseFeed(std::make_unique<platform::DeskBody>(services.input, services.screen));
    session.StartGame("waiting");
    for (const platform::ControlHint& hint : services.body->Controls()) {
        EXPECT_NE(Localized(std::string(hint.textKey)), "") << hint.textKey;
    }
}

TEST(Application, AFailingCameraIsReportedAndLeavesTheMenuUsable) {
    struct Broken : platform::BodyFeed {
        // Returns a key of the translations, not a message; the screen must show its English text,
        // "Paused".
        std::string Problem() const override { return "tracking.paused"; }
    };
    const TempFolder folder;
    const std::filesystem::path garbage = folder / "garbage.mp4";
    // A file that exists but holds no video. The unnamed stream closes at the end of this
    // statement, so the bytes are written before a camera opens the file.
    std::ofstream(garbage) << std::string(20000, '\x5a');
    // Runs parallel to the texts below, index by index. The feeds are built inside the loop, so
    // each session gets its own.
    const std::function<std::unique_ptr<platform::BodyFeed>()> feeds[] = {
        [] { return std::make_unique<Broken>(); }, [&] { return platform::SimulatedCamera(garbage); },
        [&] { return platform::SimulatedCamera(folder / "missing.mp4"); },
        [] { return platform::SimulatedCamera("/dev/video-that-is-not-there"); }};
    const char* const texts[] = {"Paused", "The video file is missing or damaged.",
                                 "The video file is missing or damaged.",
                                 "The camera is not connected. Plug it in to play."};
    for (std::size_t feed = 0; feed < std::size(feeds); ++feed) {
        playtest::SessionOptions options = WithTestGame();
        // Feeds 1 and 3 run on the narrow 4:3 screen, where the card has the least room beside the
        // back button.
        if (feed % 2 == 1) options.screen = {.width = 960, .height = 720};
        playtest::Session session(options);
        session.UseFeed(feeds[feed]());
        // A second try has to report the problem again, not just the first.
        for (int attempt = 0; attempt < 2; ++attempt) {
            session.OpenPanel("waiting");
            session.ChooseLevel(0);
            session.Pass(3);
            const Text& message = *session.Find<ModuleScreens>().problem;
            EXPECT_TRUE(message.object.IsActiveInHierarchy()) << feed;
            EXPECT_EQ(message.text, texts[feed]);
        }
        // The player can still back out of a panel and a game list, with the message still up.
        session.OpenPanel("waiting");
        session.Pass(1);
        const RectTransform& card = RectTransform::Of(session.Find<ModuleScreens>().problemCard->object);
        const RectTransform& back = RectTransform::Of(*session.GetWorld().Find("back"));
        // The card's right edge has to end left of the button's left edge, or it would cover the
        // way out.
        EXPECT_LT(card.WorldCenter().x + card.Size().x / 2, back.WorldCenter().x - back.Size().x / 2) << feed;
        // The first tap leads from the panel to the list with the game's tile, the second from the
        // list to the home page with its categories.
        for (const char* page : {"load:waiting", "sport"}) {
            ASSERT_TRUE(session.CanTap("back")) << feed;
            session.Tap("back");
            session.Pass(1);
            EXPECT_TRUE(session.GetWorld().Find(page)) << feed;
        }

        // After both steps back, the level chosen earlier must not load any more, even with the
        // arms spread for six seconds. The start below chooses afresh.
        session.Body().SpreadArms();
        session.Pass(6);
        EXPECT_FALSE(session.GetWorld().Scenes().IsLoaded("waiting")) << "the choice was given up";
        session.StartGame("waiting");
    }
}

TEST(Application, ACameraNamedAtStartThatIsNotThereIsSaidOnTheHomePageBelowItsTagline) {
    for (const bool persian : {false, true}) {
        playtest::Session session({.persian = persian});
        session.UseFeed(platform::NamedCamera("/dev/video-that-is-not-there"));
        session.Pass(1);
        const std::vector<Text*> texts = session.GetWorld().FindAllOfType<Text>();
        // Finds a text by what it says in the session's language, or gives null. It searches the
        // list gathered above, so a text created later would be missed.
        const auto shown = [&](const std::string& key) {
            const auto found =
                std::ranges::find_if(texts, [&](const Text* text) { return text->text == Localized(key); });
            return found == texts.end() ? nullptr : *found;
        };
        const Text* message = shown("camera.missing");
        ASSERT_NE(message, nullptr) << "nothing says that the camera is missing, persian " << persian;
        // Persian keeps the option on one line with a no-break space.
        EXPECT_THAT(message->text,
                    testing::AllOf(testing::HasSubstr("--camera"), testing::HasSubstr("none")));
        const Text* tagline = shown("menu.tagline");
        ASSERT_NE(tagline, nullptr);
        const RectTransform& card = RectTransform::Of(*message->object.Parent());
        const RectTransform& under = RectTransform::Of(tagline->object);
        // y grows upwards: the card's top edge must lie under the tagline's bottom edge.
        EXPECT_LT(card.WorldCenter().y + card.Size().y / 2, under.WorldCenter().y - under.Size().y / 2)
            << persian;
        ASSERT_TRUE(session.CanTap("sport")) << "the message covers the menu";
    }
}

TEST(Application, GoingHomeJustBeforeTheTimeIsUpEndsTheGameOrNothing) {
    int endedByTheGame = 0;
    // Leaving is tried at six neighbouring moments around the end of the timer, since a clash of
    // the two might show up in a single frame only.
    for (int framesEarly = 0; framesEarly < 6; ++framesEarly) {
        SCOPED_TRACE(framesEarly);
        Timed::endTimes = 0;
        playtest::Session session(WithTestGame());
        session.StartGame("timed");
        HudCanvas& hud = session.Hud();
        ASSERT_TRUE(session.PassUntil([&] { return hud.RemainedTime() == 0; }, 2));
        // The game ends a second after the display reaches 0. The waits run from 59/60 of a second
        // down to 54/60, so some rounds leave just before the time-out.
        session.Pass(1 - static_cast<float>(framesEarly + 1) / 60);
        ReturnToMenu(hud);
        session.Pass(2);

        ASSERT_FALSE(session.GetWorld().Scenes().IsLoaded("timed"));
        EXPECT_FALSE(GameController_Menu::_instance->_gameEnded) << "the timer ended the menu";
        // Either the time-out came and one end was recorded, or neither happened. An end without a
        // time-out, or the reverse, breaks the balance.
        EXPECT_EQ(
            std::ranges::count_if(session.Platform().analytics.Recent(),
                                  [](const std::string& event) { return event.starts_with("ShowEnd:"); }),
            Timed::endTimes);
        endedByTheGame += Timed::endTimes;
    }
    // Without at least one time-out in the six rounds, the comparison above would hold trivially
    // at 0 = 0.
    EXPECT_GT(endedByTheGame, 0) << "the game's own time-out never came";
}

TEST(Application, APlayerWhoLeavesDuringTheCountDownIsShownThePauseOnceTheGameStarts) {
    playtest::Session session(WithTestGame());
    session.OpenPanel("waiting");
    session.ChooseLevel(0);
    // The scene has to be there before the player steps aside, so that this happens during the
    // count-down and not in the menu.
    session.WaitForScene();
    session.Body().x = 900;
    session.WaitForStart();
    EXPECT_FALSE(session.Controller().IsPaused()) << "a count-down is no game to pause";
    // The player is still away, so the pause has to follow within four seconds of the start.
    ASSERT_TRUE(session.PassUntil([&] { return session.Controller().IsPaused(); }, 4));
    session.Pass(0.5F);
    const ModuleScreens& screens = session.Find<ModuleScreens>();
    EXPECT_TRUE(screens.bigScreen->object.IsActiveInHierarchy());
    EXPECT_TRUE(screens.pauseTitle->object.IsActiveInHierarchy());
}

}  // namespace
}  // namespace trellis
