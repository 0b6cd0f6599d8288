/*
 * Fetches leaderboards for the menu, renames the player and keeps best scores until they reach
 * their boards. A score is noted in the settings before it is written and forgotten once the board
 * is known to hold it or more. What is left over goes out through SendUnsent, after a login and
 * before a board is shown. A running request carries its own copy of the menu link, so a late
 * answer goes to the menu it was made for.
 */
#include <charconv>

#include "online/game_constants.h"
#include "online/my_nakama.h"
#include "platform/server/wire.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

using platform::wire::Json;

constexpr int kTopRecords = 10;
constexpr int kHttpNotFound = 404;
constexpr int kHttpBadRequest = 400;

bool Says(const std::exception& error, std::string_view words) {
    return std::string_view(error.what()).find(words) != std::string_view::npos;
}

// The best scores that may not have reached their boards, by game id. A write can fail for many reasons
// (no network, the server or its database down, a reply that comes too late), and the end screen sends a
// best only once: without this, such a best would reach the board only when the player beat it again.
Json Unsent(const platform::SettingsStore& store) {
    // Parsed without exceptions: text that is not JSON gives a discarded value, which is no object
    // and so counts as nothing unsent.
    Json unsent = Json::parse(store.GetString(GameConstants::UnsentBestKey), nullptr, false);
    return unsent.is_object() ? unsent : Json::object();
}

std::optional<std::int64_t> UnsentBest(const platform::SettingsStore& store, const std::string& id) {
    const Json unsent = Unsent(store);
    const auto found = unsent.find(id);
    if (found == unsent.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

}  // namespace

void MyNakama::KeepUnsent(platform::SettingsStore& store, const std::string& id, std::int64_t score) {
    Json unsent = Unsent(store);
    // A higher best stays: with 500 stored, 300 changes nothing and 600 replaces it. With nothing
    // stored, the score is compared with itself and gets written.
    if (UnsentBest(store, id).value_or(score) > score) return;
    unsent[id] = score;
    store.SetString(GameConstants::UnsentBestKey, unsent.dump());
}

namespace {

// Once the board holds `held`, nothing up to it is unsent.
void ForgetUnsent(platform::SettingsStore& store, const std::string& id, std::int64_t held) {
    // With 500 stored, a held 400 leaves it and a held 500 erases it. With nothing stored, the
    // fallback of held + 1 ends the call without a write.
    if (UnsentBest(store, id).value_or(held + 1) > held) return;
    Json unsent = Unsent(store);
    unsent.erase(id);
    store.SetString(GameConstants::UnsentBestKey, unsent.dump());
}

// -1 when the board holds nothing of the player's.
std::int64_t OwnScore(const platform::LeaderboardRecordList& list, const std::string& playerId) {
    for (const platform::LeaderboardRecord& record : list.OwnerRecords) {
        std::int64_t score = 0;
        const char* end = record.Score.data() + record.Score.size();
        // A score counts only if the number reaches the end of the text, so 12.5 is passed over.
        if (record.OwnerId == playerId && std::from_chars(record.Score.data(), end, score).ptr == end)
            return score;
    }
    return -1;
}

// The server keeps the name that a record had when it last improved, so a player who chose a name after
// scoring would find their own row under the name they left.
void NameOwnRecords(Leaderboard& board, const std::string& name) {
    for (auto* records : {&board.Records, &board.OwnerRecords}) {
        for (platform::LeaderboardRecord& record : *records) {
            if (record.OwnerId == board.playerId) record.Username = name;
        }
    }
}

}  // namespace

std::string MyNakama::FailureKey(const std::exception& error) {
    if (const auto* refusal = dynamic_cast<const platform::ServerError*>(&error)) {
        // The text is tested before the status, so any server refusal that says "already" is taken
        // as a name in use.
        if (Says(error, "already")) return "UsernameTaken";
        if (refusal->status == kHttpBadRequest && Says(error, "Username invalid")) return "UsernameInvalid";
        if (refusal->status == kHttpNotFound && Says(error, "Leaderboard")) return "NoLeaderboard";
        if (Says(error, "Server key")) return "ServerRefused";
        return "ServerError";
    }
    if (const auto* lost = dynamic_cast<const platform::TransportError*>(&error); lost && lost->refused)
        return "ServerDown";
    return "InternetError";
}

std::string MyNakama::LoginFailureKey() const {
    try {
        if (loginFailure_) std::rethrow_exception(loginFailure_);
    } catch (const std::exception& error) {
        return FailureKey(error);
    }
    return "InternetError";
}

void MyNakama::AfterLoginForMenu(void (MyNakama::*next)()) {
    // The copied link names the menu that asked. If that menu has gone when the login succeeds,
    // the operation is dropped.
    const auto repeat = [this, next, menu = menu_] {
        if (menu.lifetime) (this->*next)();
    };
    const auto giveUp = [this, menu = menu_] {
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        menu.Tell(&LeaderboardMenu::ShowInfo, LoginFailureKey());
    };
    // This comes first: WaitForAuthenticate gives up at once when there is neither a session nor a
    // login under way.
    Authenticate();
    Run(WaitForAuthenticate(repeat, giveUp));
}

void MyNakama::GetLB(const std::string& id) {
    // Kept for GetLb, which repeats the request after a login.
    currentLbId = id;
    if (!session) return AfterLoginForMenu(&MyNakama::GetLb);
    RunAsync(FetchLeaderboard(id, menu_));
}

Task<platform::LeaderboardRecordList> MyNakama::ListBoard(std::string id, int limit,
                                                          platform::SharedSession* player) {
    co_return co_await Ask([&] {
        *player = session;
        return client->ListLeaderboardRecords(*player, id, {(*player)->userId}, limit);
    });
}

Sequence MyNakama::FetchLeaderboard(std::string id, MenuLink menu) {
    menu.Tell(&LeaderboardMenu::ShowWaitPop, true);
    try {
        platform::SharedSession player;
        platform::LeaderboardRecordList list = co_await ListBoard(id, kTopRecords, &player);
        bool sent = false;
        // A failed send is logged, and the list already fetched is still shown.
        try {
            sent = co_await SendUnsent(id, OwnScore(list, player->userId));
        } catch (const std::exception& error) {
            LogWarning("{}", error.what());
        }
        // If the board held 300 and 500 was unsent, the first list still shows 300, so it is
        // fetched again.
        if (sent) list = co_await ListBoard(id, kTopRecords, &player);
        if (!menu.lifetime) co_return;
        Leaderboard board{list, id, player->userId};
        NameOwnRecords(board, player->username);
        menu.Tell(&LeaderboardMenu::ShowLb, board, player->username);
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        SendDesignEvent("LB:GetSuccess" + id);
    } catch (const std::exception& error) {
        LogWarning("{}", error.what());
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        menu.Tell(&LeaderboardMenu::ShowInfo, FailureKey(error));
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
        menu.Tell(&LeaderboardMenu::ShowInfo, FailureKey(error));
        menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
        co_return;
    }
    // The server lists a score under the name in the token, and that is still the old one.
    DistrustSession();
    // With the stored token distrusted, this login asks the server for a new one instead of
    // reusing the old name's token.
    Authenticate();
    menu.Tell(&LeaderboardMenu::ShowWaitPop, false);
    LogInfo("UpdateUserName DONE");
    Settings().SetString(GameConstants::UsernameKey, username);
    menu.Tell(&LeaderboardMenu::SuccessSetUsername);
}

void MyNakama::SendScore(int score, const std::string& id) {
    LogInfo("SendScore");
    // Stored before the write starts, so the score outlives a write that fails or is cut short.
    KeepUnsent(Settings(), id, score);
    RunAsync(WriteScore(score, id));
}

Sequence MyNakama::WriteScore(int score, std::string id) {
    // Counted before the request, because the request may itself cause a login, and SendAllUnsent
    // would then send the same score too. It is a count and not a flag, since two writes for one
    // game can overlap.
    ++writing_[id];
    try {
        const platform::LeaderboardRecord held =
            co_await Ask([&] { return client->WriteLeaderboardRecord(session, id, score); });
        // The board may hold more than was sent: for 300 sent and 500 in the reply, an unsent
        // score up to 500 is forgotten.
        ForgetUnsent(Settings(), id, std::max<std::int64_t>(score, std::atoll(held.Score.c_str())));
        LogInfo("SendScore DONE");
        SendDesignEvent("LB:UpdateSuccess:" + id);
    } catch (const std::exception& error) {
        LogError("The best score of {} did not reach the game server: {}", id, error.what());
        SendDesignEvent("LB:UpdateFail:" + id);
    }
    --writing_[id];
}

Task<bool> MyNakama::SendUnsent(std::string id, std::int64_t held) {
    const std::optional<std::int64_t> unsent = UnsentBest(Settings(), id);
    if (!unsent) co_return false;
    if (held >= *unsent) {
        ForgetUnsent(Settings(), id, held);
        co_return false;
    }
    LogInfo("SendScore {} again", id);
    co_await Ask([&] { return client->WriteLeaderboardRecord(session, id, *unsent); });
    // Forgets up to the score that was sent, not whatever is stored now: if 700 was noted while
    // 500 was under way, 700 stays.
    ForgetUnsent(Settings(), id, *unsent);
    SendDesignEvent("LB:UpdateSuccess:" + id);
    co_return true;
}

Sequence MyNakama::SendAllUnsent() {
    // A snapshot, as the loop's calls can rewrite the stored object. Its scores are not used;
    // SendUnsent reads the current one.
    const Json unsent = Unsent(Settings());
    for (const auto& [id, score] : unsent.items()) {
        // That write keeps it unsent if it fails.
        if (writing_[id] > 0) continue;
        // Caught game by game, so one failure does not keep the rest from being sent.
        try {
            platform::SharedSession player;
            // A limit of one is enough, because OwnScore reads OwnerRecords and not the top list.
            const platform::LeaderboardRecordList own = co_await ListBoard(id, 1, &player);
            co_await SendUnsent(id, OwnScore(own, player->userId));
        } catch (const std::exception& error) {
            LogWarning("The best of {} is still not on its board: {}", id, error.what());
        }
    }
}

}  // namespace trellis
