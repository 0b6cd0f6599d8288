/*
 * Walks a running session through the menu and three games, tapping objects by name, letting time
 * pass and storing a picture at each stop. The steps share one session and one album, and each
 * begins on the page where the one before it ended, so their order matters. The first game is
 * entered by way of the permission, calibration and loading pages; the others start directly. What
 * the session logged as errors is handed back at the end.
 */
#include "playtest/tour.h"

#include <span>

#include "frame/game_controller.h"
#include "frame/hud/hud_canvas.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/item_transition.h"
#include "frame/progress.h"
#include "online/game_constants.h"
#include "playtest/album.h"
#include "playtest/session.h"
#include "support/tap.h"

namespace trellis::playtest {
namespace {

// Until a page or a pop-up has come in, and its body parts or stars have lit up.
constexpr float kSettleSeconds = 1.5F;
constexpr float kCountDownSeconds = 1.3F;
constexpr float kPlaySeconds = 25;
// A ceiling for waits that end on a condition, not a length that is always used up.
constexpr float kLongestPlaySeconds = 600;
constexpr float kEndScreenSeconds = 4.5F;

// A camera that has not been allowed.
struct ForbiddenCamera : platform::BodyFeed {
    bool HasCameraPermission() const override { return false; }
};

struct GameVisit {
    const char* id;
    int level;
    const char* name;
};

// A scored game, a versus one and one of the level ladder, whose HUDs differ.
constexpr GameVisit kGames[] = {{"tennis", 0, "scored"}, {"tennis", 2, "versus"}, {"ballroad", 0, "ladder"}};

Leaderboard SampleBoard() {
    Leaderboard board{.gameId = "tennis", .playerId = "me"};
    const char* names[] = {"Sara", "Kian", "Ava", "Mahan", "Noor", "Leo", "Yas", "Omid", "Zoe", "Arman"};
    for (int rank = 1; rank <= 10; ++rank) {
        // Scores fall by 150 a rank, from 1850 at rank 1 to 500 at rank 10, so the owner's 310 at
        // rank 23 fits below them.
        board.Records.push_back(
            {"other", names[rank - 1], std::to_string(rank), std::to_string(2000 - 150 * rank)});
    }
    board.OwnerRecords.push_back({"me", "", "23", "310"});
    return board;
}

class Tourist {
public:
    explicit Tourist(const TourOptions& options)
        : album_(options.shotsFolder),
          session_({.persian = options.persian,
                    .screen = {options.width, options.height},
                    .allLevelsOpen = false}) {
        Progress tennis(session_.Platform().settings, "tennis");
        // Only the first element names std::pair: the list's type is deduced from it, and the
        // other braces convert to it.
        for (const auto& [level, stars] : {std::pair{0, 3}, {1, 3}, {2, 1}}) tennis.RecordStars(level, stars);
        Progress dance(session_.Platform().settings, "dance");
        for (const auto& [level, stars] : {std::pair{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 2}}) {
            dance.RecordStars(level, stars);
        }
    }

    std::vector<std::string> Go() {
        Home();
        Panel();
        OnlinePopups();
        Levels();
        FirstPlay();
        // FirstPlay has already played kGames[0], so the loop starts at the second entry.
        for (const GameVisit& game : std::span(kGames).subspan(1)) Play(game);
        album_.SaveContactSheet("sheet");
        AllPanels();
        album_.SaveContactSheet("panels");
        AllHelpPages();
        album_.SaveContactSheet("helps");
        return session_.Errors();
    }

private:
    GameController_Menu& Menu() { return *GameController_Menu::_instance; }

    // Time passes before the picture is taken, so a caller that has already waited gives 0.
    void Shoot(std::string_view name, float after = kSettleSeconds) {
        session_.Pass(after);
        album_.Shoot(session_.GetWorld(), name);
    }

    void Home() {
        Shoot("home");
        session_.Tap("rate");
        session_.Tap("rate:3");
        Shoot("rate");
        session_.Tap("close");
        for (const char* category : {"sport", "casual", "music"}) {
            session_.Tap(category);
            Shoot(category);
            // The later pages of a long list.
            if (const Object* turner = session_.GetWorld().Find("more")) {
                const auto& list = turner->Parent()->Require<ItemTransition>();
                // Page 1 was taken above under the category's name; a sport list of 3 pages adds
                // sport_page2 and sport_page3, with one tap before each.
                for (int page = 2; page <= list.PageCount(); ++page) {
                    session_.Tap("more");
                    Shoot(fmt::format("{}_page{}", category, page));
                }
            }
            session_.Tap("back");
        }
    }

    void Panel() {
        session_.OpenPanel("tennis");
        Shoot("panel");
        session_.Tap("help");
        Shoot("help");
        session_.Tap("help.ok");
    }

    void OnlinePopups() {
        session_.Pass(1);
        session_.Tap("leaderboard");
        session_.Pass(0.5F);
        Type(session_.GetWorld(), "Sa");
        Shoot("username");
        session_.Tap("username.ok");
        Shoot("info");
        session_.Tap("info.ok");
        session_.Tap("close");

        session_.Platform().settings.SetString(GameConstants::UsernameKey, "Sina");
        Menu().ShowLb(SampleBoard(), "Sina");
        Shoot("leaderboard");
        session_.Tap("close");
        // No tap closes this pop-up here; the second call takes it down before the next step taps
        // the page.
        Menu().ShowWaitPop(true);
        Shoot("wait");
        Menu().ShowWaitPop(false);
    }

    // Relies on the tennis panel that Panel opened and OnlinePopups left open. The two taps on
    // back leave the levels and then the panel, so that another game can be opened.
    void Levels() {
        session_.Tap("start");
        Shoot("levels");
        session_.Tap("back");
        session_.Tap("back");
        session_.OpenPanel("dance");
        session_.Tap("start");
        Shoot("levels_two_rows");
        session_.Tap("back");
        session_.Tap("back");
    }

    // The permission, the calibration and the loading page come only before the first play of a run.
    void FirstPlay() {
        // Has to be in place before the level is chosen, since it is the refused permission that
        // brings up the permission page.
        session_.UseFeed(std::make_unique<ForbiddenCamera>());
        session_.OpenPanel("tennis");
        session_.ChooseLevel(0);
        Shoot("permission");
        session_.Body().SpreadArms();
        session_.Tap("permission.ok");
        Shoot("calibration", 2);
        session_.PassUntil([&] { return Menu().loadingPage->IsActive(); }, kLongestPlaySeconds);
        Shoot("loading", 0.8F);
        session_.WaitForScene();
        PlayOut(kGames[0]);
    }

    void Play(const GameVisit& game) {
        session_.StartGame(game.id, game.level);
        PlayOut(game);
    }

    // Expects the game's scene to be loaded, and goes back to the menu at the end so that another
    // game can be started.
    void PlayOut(const GameVisit& game) {
        session_.UseBot(MakeBotFor(game.id));
        // Waits at most 1.3 seconds, less if the game starts sooner; the picture then follows with
        // no further delay.
        session_.PassUntil([&] { return session_.Controller()._gameStarted; }, kCountDownSeconds);
        Shoot(fmt::format("countdown_{}", game.name), 0);
        session_.WaitForStart();
        // The 25 seconds before this picture are spent playing, with the bot set above.
        Shoot(fmt::format("hud_{}", game.name), kPlaySeconds);
        session_.PassUntil([&] { return session_.EndStars().has_value(); }, kLongestPlaySeconds);
        Shoot(fmt::format("end_{}", game.name), kEndScreenSeconds);
        session_.UseBot(nullptr);
        session_.Tap("home");
        session_.Pass(2);
    }

    void AllPanels() {
        for (const GameEntry& game : session_.GetWorld().Use<GameCatalog>().Games()) {
            // Calls the menu's handler directly, with "load:tennis" for example, so no category
            // has to be opened and no panel closed between games.
            Menu().OnBtnComplete("load:" + game.id);
            Shoot("panel_" + game.id);
        }
    }

    void AllHelpPages() {
        for (const GameEntry& game : session_.GetWorld().Use<GameCatalog>().Games()) {
            Menu().OnBtnComplete("load:" + game.id);
            session_.Tap("help");
            Shoot("help_" + game.id);
            session_.Tap("help.ok");
        }
    }

    Album album_;
    Session session_;
};

}  // namespace

std::vector<std::string> Tour(const TourOptions& options) {
    std::filesystem::create_directories(options.shotsFolder);
    return Tourist(options).Go();
}

}  // namespace trellis::playtest
