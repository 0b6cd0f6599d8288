/*
 * Runs the menu's leaderboard and the online client against a local test server, including one
 * that is slow, broken or gone. A test opens a game's board through the menu as a player would,
 * waits for the server's answer and then reads the pop-ups, the rows shown, the stored settings
 * and the requests received. Answers come while the session's time passes, so each wait is for a
 * condition and not for a fixed delay. The later tests work without the fixture, to choose the
 * server's state before the session exists or to join several runs.
 */
#include <gmock/gmock.h>

#include "engine/ui/text_input.h"
#include "frame/game_scene.h"
#include "frame/hud/hud_canvas.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/leaderboard_list.h"
#include "frame/progress.h"
#include "online/my_nakama.h"
#include "playtest/online.h"
#include "server/test_server.h"
#include "support/tap.h"

namespace trellis {
namespace {

using playtest::BoardRow;
using testing::ElementsAre;

// Adds nothing to the controller, so this game's score and end come from the test alone.
class Idle : public GameController {};

void BuildIdleGame(Object& scene) {
    BuildGameFrame(scene.AddChild("Game").Add<Idle>(), {.sceneTakesOverModule = true});
}

const playtest::SessionOptions kWithIdleGame{
    .extraGames = {{.levels = 1, .graded = false, .buildScene = BuildIdleGame, .id = "idle"}}};

// Ends the idle game with a new best score.
void EndWithBest(playtest::Session& session, int score) {
    session.StartGame("idle");
    session.Hud().GetScore(score);
    session.Controller().EndGame();
}

// Rival i has 100 times i points, so the list runs downwards from Rival 12: rank 1 has 1200, and
// rank 10 is Rival 3 with 300.
void AddRivals(TestServer& server) {
    for (int i = 1; i <= 12; ++i) server.AddRecord("tennis", fmt::format("Rival {}", i), 100 * i);
}

class LeaderboardTest : public testing::Test {
protected:
    LeaderboardTest() {
        // Set before the session's first second passes, so that the client starts with this
        // server.
        session.Platform().server = server.Settings();
        session.Pass(1);
        WaitFor([] { return MyNakama::instance->authenticated; });
        // Throws away the requests made while signing in, so that a test sees just those it causes
        // itself.
        server.TakeRequests();
    }

    // Read anew each time, because loading the menu scene again replaces the menu.
    static GameController_Menu& Menu() { return *GameController_Menu::_instance; }
    void WaitFor(const std::function<bool()>& condition) { playtest::WaitForServer(session, condition); }
    void Open(const std::string& game) {
        Menu().OnBtnComplete("load:" + game);
        session.Tap("leaderboard");
    }

    // Declared before the session and therefore destroyed after it, so the server outlives the
    // client that talks to it.
    TestServer server;
    playtest::Session session{kWithIdleGame};
};

TEST_F(LeaderboardTest, ThePlayerChoosesANameAndThenSeesTheListWhichIsFetchedOnce) {
    AddRivals(server);
    Open("tennis");
    Type(session.GetWorld(), "سار");
    // The handle is taken while the button shows, since it is checked again while another pop-up
    // hides it.
    const Handle<Object> nameOk = *session.GetWorld().Find("username.ok");
    session.Tap("username.ok");
    EXPECT_EQ(Menu().infoTxt->text, Localized("MoreThan3Letters")) << "three letters in six bytes";
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
    // Only the top pop-up's button shows.
    EXPECT_FALSE(nameOk->IsActiveInHierarchy());
    session.Tap("info.ok");
    session.Pass(1);
    EXPECT_TRUE(nameOk->IsActiveInHierarchy());
    // Typed behind the three letters already there, which makes four, the shortest name accepted.
    Type(session.GetWorld(), "ا");
    session.Tap("username.ok");
    WaitFor([] { return Menu().lbPanel->IsActive(); });
    EXPECT_EQ(session.Platform().settings.GetString("username"), "سارا");
    EXPECT_EQ(playtest::ShownRows().back(), (BoardRow{"10", "Rival 3", "300", false}));

    // Empties the list of requests, so the check below speaks for the second opening alone.
    server.TakeRequests();
    session.Pass(1);
    session.Tap("close");
    session.Tap("leaderboard");
    EXPECT_TRUE(Menu().lbPanel->IsActive());
    EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
}

TEST_F(LeaderboardTest, ANameIsSentWithoutTheSpacesAtItsEndsAndSpacesAloneAreNoName) {
    // An empty second value means that the name is refused. "  Sam  " has seven characters but
    // three letters, so trimming comes before counting. Wide and non-breaking spaces are trimmed
    // as well, while the space inside "Sara Jan" stays.
    for (const auto& [typed, sent] : {std::pair("      ", ""),
                                      {"  Sam  ", ""},
                                      {"\u00a0Sara\u3000 ", "Sara"},
                                      {" Sara Jan ", "Sara Jan"}}) {
        SCOPED_TRACE(typed);
        Open("tennis");
        Menu().usernameInput->text = typed;
        Menu().OnSetUsername();
        if (*sent == '\0') {
            EXPECT_EQ(Menu().infoTxt->text, Localized("MoreThan3Letters"));
            EXPECT_THAT(server.TakeRequests(), testing::IsEmpty());
        } else {
            WaitFor([] { return Menu().lbPanel->IsActive(); });
            EXPECT_EQ(session.Platform().settings.GetString("username"), sent);
            EXPECT_EQ(MyNakama::instance->session->username, sent);
        }
        session.GetWorld().Scenes().Load(kMenuSceneIndex);
        session.Pass(1);
        // With a stored name the menu would go straight to the list and never ask for the next
        // one.
        session.Platform().settings.DeleteKey("username");
    }
}

TEST_F(LeaderboardTest, TheWaitCanBeLeftAndWhatComesAfterIsNotShown) {
    server.SetFault(TestServer::Fault::Slow);
    session.Platform().settings.SetString("username", "Sara");
    Open("tennis");
    EXPECT_TRUE(Menu().waitPop->IsActive());
    session.Tap("close");
    WaitFor([] { return !Menu().waitPop->IsActive(); });
    const auto& events = session.Platform().analytics.Recent();
    // The event tells that the list has arrived although the wait was left. Without this wait the
    // checks below could pass just because the answer was still on its way.
    WaitFor([&] { return std::count(events.begin(), events.end(), "LB:GetSuccesstennis") == 1; });
    session.Pass(1);
    EXPECT_FALSE(Menu().lbPanel->IsActive());
    EXPECT_FALSE(Menu().waitPop->IsActive());

    session.Tap("leaderboard");
    EXPECT_TRUE(Menu().lbPanel->IsActive()) << "the list came all the same, for the next time";
}

// Else the name pop-up came back after each message, as if the next try could go otherwise.
TEST_F(LeaderboardTest, WithTheServerGoneTheNamePopupGivesWayToAMessageThatSaysSo) {
    server.Stop();
    Open("tennis");
    Menu().usernameInput->text = "Sara";
    session.Tap("username.ok");
    WaitFor([] { return Menu().popInfo->IsActive(); });
    EXPECT_EQ(Menu().infoTxt->text, Localized("ServerDown"));
    session.Tap("info.ok");
    session.Pass(1);
    for (const Handle<Object>& popup : {Menu().popInfo, Menu().popUsername, Menu().waitPop, Menu().lbPanel}) {
        EXPECT_FALSE(popup->IsActive()) << popup->name;
    }
    EXPECT_FALSE(session.Platform().settings.HasKey("username"));
}

// Tennis is asked for first, and its list still opens after the menu has moved on to fly, but it
// must not serve as fly's list. The menu is then loaded again with fly's answer outstanding, and
// that answer must not open the list in the new menu, which asks for a board that does not exist.
TEST_F(LeaderboardTest, ALateListBelongsToItsOwnGameAndItsOwnMenu) {
    AddRivals(server);
    server.SetFault(TestServer::Fault::Slow);
    session.Platform().settings.SetString("username", "Sara");
    Open("tennis");
    Menu().OnBtnComplete("load:fly");
    WaitFor([] { return Menu().lbPanel->IsActive(); });
    session.Tap("close");
    Open("fly");
    EXPECT_TRUE(Menu().waitPop->IsActive()) << "the tennis list is not this game's";

    session.GetWorld().Scenes().Load(kMenuSceneIndex);
    session.Pass(0.1f);
    Open("nothing");
    WaitFor([] { return Menu().popInfo->IsActive(); });
    EXPECT_FALSE(Menu().lbPanel->IsActive());
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

TEST_F(LeaderboardTest, OddRecordsAreSkippedOrShortened) {
    Leaderboard board;
    // Not numbers, numbers with a tail, ranks below 1, one past the ten rows, and one too large
    // for a 32-bit integer: each such record is skipped and leaves no row.
    for (const char* rank : {"", "x", "3rd", "0", "-1", "11", "99999999999"})
        board.Records.push_back({"other", "Odd", rank, "1"});
    board.Records.push_back({"other", std::string(100, 'W'), "2", "5"});
    board.OwnerRecords.push_back({"own", "Sara", "", "1"});
    board.playerId = "own";
    Menu().ShowLb(board, "Sara");
    // The long name is cut to 19 letters and an ellipsis, 20 characters in all. The player's own
    // record has an empty rank and is left out too.
    EXPECT_THAT(playtest::ShownRows(), ElementsAre(BoardRow{"2", std::string(19, 'W') + "…", "5", false}));
}

// Direction marks inside a name are removed, since an unclosed one would turn the text after it.
// Each name is then wrapped in U+2068 and U+2069, which let it take its direction from its own
// letters and end that direction with the name.
TEST_F(LeaderboardTest, EachNameKeepsItsOwnDirectionAndNoneTurnsTheOthers) {
    Leaderboard board;
    board.Records.push_back({"a", "\u202eSara", "1", "9"});
    board.Records.push_back({"b", "\u2067علی", "2", "8"});
    board.Records.push_back({"c", "Rival\u202b", "3", "7"});
    Menu().ShowLb(board, "");
    std::vector<std::string> names;
    for (int row = 0; row < 3; ++row) names.push_back(Menu().lbList->rows[row].username->text);
    EXPECT_THAT(names, ElementsAre("\u2068Sara\u2069", "\u2068علی\u2069", "\u2068Rival\u2069"));
}

// The server has no board called "idle", so the one request is refused and an error is logged. The
// best score must be in the local settings all the same.
TEST_F(LeaderboardTest, ANewBestIsSentAndKeptEvenIfTheServerRefusesIt) {
    EndWithBest(session, 7);
    WaitFor([&] { return !session.Errors().empty(); });
    EXPECT_THAT(server.TakeRequests(), ElementsAre("POST /v2/leaderboard/idle"));
    EXPECT_EQ(Progress(session.Platform().settings, "idle").HighScore(), 7);
}

TEST(LocalProgress, IsKeptWithoutAServerAndWithABrokenOne) {
    using Fault = TestServer::Fault;
    for (const Fault fault :
         {Fault::None, Fault::Silent, Fault::Garbage, Fault::Truncated, Fault::Huge, Fault::Drop}) {
        SCOPED_TRACE(static_cast<int>(fault));
        std::optional<TestServer> server(std::in_place);
        // Taken while the server still exists, so that in the case without one the client gets an
        // address where nothing answers any more.
        platform::ServerSettings settings = server->Settings();
        // Keeps the silent server from holding up the test, as the client gives up after a second.
        settings.timeout = std::chrono::seconds(1);
        // None stands for no server at all.
        if (fault == Fault::None) server.reset();
        if (server) server->SetFault(fault);

        playtest::Session session{kWithIdleGame};
        session.Platform().server = settings;
        EndWithBest(session, 7);
        const auto& events = session.Platform().analytics.Recent();
        playtest::WaitForServer(session, [&] {
            return std::find(events.begin(), events.end(), "LB:UpdateFail:idle") != events.end();
        });
        EXPECT_EQ(Progress(session.Platform().settings, "idle").HighScore(), 7);
        // Exactly one error is expected for each kind of fault, so a failing server is reported
        // once and not at every try.
        EXPECT_THAT(session.Errors(), ElementsAre(testing::HasSubstr("game server")));
    }
}

// The first session has no server, so its best is kept as JSON in the settings. The test carries
// that string to a second session by hand, where no game is played, so a request for the idle
// board can come from the kept score alone.
TEST(LocalProgress, ABestOfARunWithoutTheClientIsTriedAgainByALaterRunWithIt) {
    std::string unsent;
    {
        playtest::Session offline{kWithIdleGame};
        ASSERT_FALSE(MyNakama::instance);
        EndWithBest(offline, 7);
        unsent = offline.Platform().settings.GetString("nakama.unsentBest");
        EXPECT_EQ(unsent, R"({"idle":7})");
    }
    TestServer server;
    playtest::Session online{kWithIdleGame};
    // Stored before the first second passes, so that the client finds it when it starts.
    online.Platform().settings.SetString("nakama.unsentBest", unsent);
    online.Platform().server = server.Settings();
    online.Pass(1);
    playtest::WaitForServer(online, [&] {
        // Taking the requests also clears them, so each one turns up in a single poll and has to
        // be looked for right there.
        const std::vector<std::string> asked = server.TakeRequests();
        return std::find(asked.begin(), asked.end(), "GET /v2/leaderboard/idle") != asked.end();
    });
}

TEST(TryServer, MarksThePlayersRowWhereverItIsAndWhateverItIsCalled) {
    TestServer server;
    AddRivals(server);
    const auto run = [&](playtest::OnlineOptions options) {
        options.board = "tennis";
        // The same device in each run means the same player, whose score and name carry over from
        // one run to the next.
        options.device = "the-same-device";
        return playtest::TryServer(server.Settings(), options);
    };
    // With 5 points the player stands behind all twelve rivals, at rank 13. The list has ten rows,
    // so the player's own row takes the last one, at index 9.
    EXPECT_EQ(run({.name = "Sara", .score = {{"tennis", 5}}}).rows.at(9),
              (BoardRow{"13", "Sara", "5", true}));
    // The name is refused but the score still counts: the next run finds the player with 950.
    EXPECT_EQ(run({.name = "Rival 1", .score = {{"tennis", 950}}}).info, "UsernameTaken");
    const playtest::OnlineReport renamed = run({.name = "Sarah"});
    // The server keeps the record's former name until it improves; the player sees the one they chose.
    EXPECT_EQ(renamed.rows.at(3), (BoardRow{"4", "Sarah", "950", true}));
    // With 950 the player comes after Rivals 12, 11 and 10 and takes rank 4. Those below move down
    // by one, so rank 10 is now Rival 4 instead of Rival 3.
    EXPECT_EQ(renamed.rows.at(9), (BoardRow{"10", "Rival 4", "400", false}));
    EXPECT_THAT(renamed.failure, testing::IsEmpty());

    // An unknown board gives the player a message key, and the report a failure that names the
    // board.
    const playtest::OnlineReport missing = playtest::TryServer(server.Settings(), {.board = "nosuchgame"});
    EXPECT_EQ(missing.info, "NoLeaderboard");
    EXPECT_THAT(missing.failure, testing::HasSubstr("nosuchgame"));
}

}  // namespace
}  // namespace trellis
