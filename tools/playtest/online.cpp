/*
 * Tries a game server from end to end through the menu: it signs in, may enter a name, send a
 * score and open a leaderboard, then reports what the menu showed. Waits for the server go through
 * one function that steps the session at the pace of real time and throws when no answer comes, so
 * a wait in vain ends the whole try without a report. The helpers reach the menu and the client
 * through global instances, which the running session has to have brought up first.
 */
#include "playtest/online.h"

#include <thread>

#include "engine/ui/text_input.h"
#include "frame/localization/localize_text.h"
#include "frame/menu/game_controller_menu.h"
#include "frame/menu/leaderboard_list.h"
#include "online/game_constants.h"
#include "online/my_nakama.h"
#include "platform/device_id.h"
#include "playtest/album.h"

namespace trellis::playtest {
namespace {

constexpr float kServerPatienceSeconds = 60;

GameController_Menu& Menu() {
    return *GameController_Menu::_instance;
}

// In a menu of its own, since a menu keeps the lists that it has fetched.
void OpenLeaderboard(Session& session, const std::string& board) {
    session.GetWorld().Scenes().Load(kMenuSceneIndex);
    session.Pass(1);
    Menu().OnBtnComplete("load:" + board);
    session.Tap("leaderboard");
}

// Seconds that a panel takes to come in.
constexpr float kPanelSeconds = 1;

void ReadAnswer(Session& session, OnlineReport& report, Album* album) {
    // Either the panel or a pop-up counts as an answer, so a refusal ends the wait too.
    WaitForServer(session, [] { return Menu().lbPanel->IsActive() || Menu().popInfo->IsActive(); });
    if (album) {
        session.Pass(kPanelSeconds);
        album->Shoot(session.GetWorld(), Menu().lbPanel->IsActive() ? "leaderboard" : "info");
    }
    report.rows = ShownRows();
    // With both a name and a board this runs twice: the rows are replaced by the later answer, but
    // a key once found is kept.
    if (report.info.empty()) report.info = Menu().infoTxt->object.Require<TextLocalizer>().Key;
}

void SendScore(Session& session, const std::string& board, int score) {
    MyNakama::instance->SendScore(score, board);
    const auto& events = session.Platform().analytics.Recent();
    WaitForServer(session, [&] {
        return std::any_of(events.begin(), events.end(),
                           [](const std::string& event) { return event.starts_with("LB:Update"); });
    });
}

std::string PresentName() {
    return MyNakama::instance->session ? MyNakama::instance->session->username : "";
}

}  // namespace

void WaitForServer(Session& session, const std::function<bool()>& answered) {
    // The sleep is part of the check, so the session's seconds cannot run ahead of the server's.
    // Without it the limit would be used up as fast as the machine can step.
    const auto paced = [&] {
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        return answered();
    };
    if (!session.PassUntil(paced, kServerPatienceSeconds))
        throw std::runtime_error("Waited in vain for the server");
}

std::vector<BoardRow> ShownRows() {
    std::vector<BoardRow> shown;
    for (const LeaderboardList::Row& row : Menu().lbList->rows) {
        if (row.score->text.empty()) continue;
        // Without the marks that keep each name's direction apart, which are not seen.
        std::string name = row.username->text;
        // Each mark takes three bytes in UTF-8, so the erasing goes by its size and not by one
        // character.
        for (const std::string_view mark : {"\u2068", "\u2069"}) {
            for (std::size_t at; (at = name.find(mark)) != std::string::npos;) name.erase(at, mark.size());
        }
        shown.push_back(
            {row.rank->text, name, row.score->text, row.background->color == LeaderboardList::kOwnRow});
    }
    return shown;
}

OnlineReport TryServer(const platform::ServerSettings& server, const OnlineOptions& options) {
    Session session({.persian = options.persian});
    std::optional<Album> album;
    if (!options.shotsFolder.empty()) album.emplace(options.shotsFolder);
    // Server and device are set ahead of the first step taken here and of the wait for signing in.
    session.Platform().server = server;
    session.Platform().deviceId = options.device.empty() ? platform::RandomGuid() : options.device;
    session.Step();
    // Waits for the end of the attempt, not for its success, which the report tells apart.
    WaitForServer(session, [] { return !MyNakama::instance->IsAuthenticating(); });

    OnlineReport report;
    if (options.name) {
        // An accepted name is followed by a leaderboard, so some game has to be chosen.
        OpenLeaderboard(session, !options.board.empty() ? options.board
                                 : options.score        ? options.score->first
                                                        : "tennis");
        Menu().usernameInput->text = *options.name;
        session.Tap("username.ok");
        ReadAnswer(session, report, album ? &*album : nullptr);
    }
    // Sent before the board is opened below, so that the list is fetched after the score.
    if (options.score) SendScore(session, options.score->first, options.score->second);
    if (!options.board.empty()) {
        // The settings are new on every run, though the account may not be.
        session.Platform().settings.SetString(GameConstants::UsernameKey, PresentName());
        OpenLeaderboard(session, options.board);
        ReadAnswer(session, report, album ? &*album : nullptr);
        // A pop-up in place of the board is a failure, told with the pop-up's text. An answer to
        // the name alone sets none.
        if (!Menu().lbPanel->IsActive()) {
            report.failure = fmt::format("The leaderboard {} was not shown but \"{}\"", options.board,
                                         Localized(Menu().infoTxt->object.Require<TextLocalizer>().Key));
        }
    }
    if (album) album->SaveContactSheet();
    report.authenticated = MyNakama::instance->authenticated;
    report.username = PresentName();
    report.errors = session.Errors();
    return report;
}

}  // namespace trellis::playtest
