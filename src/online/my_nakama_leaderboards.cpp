#include "online/game_constants.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

constexpr int kTopRecords = 10;

}  // namespace

void MyNakama::AfterLoginForMenu(void (MyNakama::*next)()) {
    const auto repeat = [this, next, menu = menu_] {
        if (menu.lifetime) (this->*next)();
    };
    const auto giveUp = [menu = menu_] {
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        menu.Tell(&LeaderboardMenu::ShowInfo, "InternetError");
    };
    Authenticate();
    Run(WaitForAuthenticate(repeat, giveUp));
}

void MyNakama::GetLB(const std::string& id) {
    currentLbId = id;
    if (!session) return AfterLoginForMenu(&MyNakama::GetLb);
    RunAsync(FetchLeaderboard(id, menu_));
}

Sequence MyNakama::FetchLeaderboard(std::string id, MenuLink menu) {
    menu.Tell(&LeaderboardMenu::ShowWaitPop, true);
    try {
        platform::SharedSession player;
        const platform::LeaderboardRecordList list = co_await Ask([&] {
            player = session;
            return client->ListLeaderboardRecords(player, id, {player->userId}, kTopRecords);
        });
        if (!menu.lifetime) co_return;
        menu.Tell(&LeaderboardMenu::ShowLb, Leaderboard{list, id, player->userId}, player->username);
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        SendDesignEvent("LB:GetSuccess" + id);
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        menu.Tell(&LeaderboardMenu::ShowInfo, "InternetError");
        SendDesignEvent("LB:GetFail" + id);
    }
}

void MyNakama::UpdateUserName(const std::string& username) {
    LogInfo("UpdateUserName");
    tempUsername = username;
    menu_.Tell(&LeaderboardMenu::ShowWaitPop, true);
    if (!session) return AfterLoginForMenu(&MyNakama::ReUpdateUserName);
    RunAsync(Rename(username, menu_));
}

Sequence MyNakama::Rename(std::string username, MenuLink menu) {
    try {
        co_await Ask([&] { return client->UpdateAccount(session, {.username = username}); });
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        const bool taken = std::string_view(error.what()).find("already") != std::string_view::npos;
        menu.Tell(&LeaderboardMenu::ShowInfo, taken ? "UsernameTaken" : "InternetError");
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        co_return;
    }
    // The server lists a score under the name in the token, and that is still the old one.
    DistrustSession();
    Authenticate();
    menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
    LogInfo("UpdateUserName DONE");
    Settings().SetString(GameConstants::UsernameKey, username);
    menu.Tell(&LeaderboardMenu::SuccessSetUsername);
}

void MyNakama::SendScore(int score, const std::string& id) {
    LogInfo("SendScore");
    RunAsync(WriteScore(score, id));
}

Sequence MyNakama::WriteScore(int score, std::string id) {
    try {
        co_await Ask([&] { return client->WriteLeaderboardRecord(session, id, score); });
        LogInfo("SendScore DONE");
        SendDesignEvent("LB:UpdateSuccess:" + id);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        SendDesignEvent("LB:UpdateFail:" + id);
    }
}

}  // namespace trellis
