/*
 * Finds an opponent of similar power, joins the match and sends this side's messages into it.
 * EnterMatchmaker queues the player; the pairing lands in OnMatchmakerMatched, which starts
 * JoinMatch. The opponent may be named by the join reply or by a presence event, and both lead to
 * MeetOpponent, which sends the opening data. Replies and events can arrive in either order, so
 * matchedTicket_, joining_ and opponentSession_ record what has already happened. Outgoing
 * messages pass through SendMatchState, which needs the id of a joined match.
 */
#include <algorithm>

#include "online/match_messages.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"

namespace trellis {
namespace {

// The numbers of the stored "ItemValue" settings. The guns' powers follow the health.
enum Item { kPunch, kHeavyPunch, kKick, kHeavyKick, kHeal, kBlock, kHealth };

constexpr int kPlayers = 2;
// Added to the power both in the matchmaker entry and in the check of a pairing; the two must
// agree.
constexpr int kPowerOffset = 300;
constexpr int kPowerTolerance = 15;
constexpr int kLevelsPerLocation = 5;
constexpr std::size_t kGunItems = 3;
constexpr int kGunItemKinds = 6;
constexpr float kMoveRetrySeconds = 2;

// The matchmaker's order, not the order of joining: two who join at the same moment can both be told that
// they came first, or both that they came second. So the player of the lowest session is the host.
bool IsHost(const platform::MatchmakerMatched& matched) {
    // Both sides compare the same ids and come to opposite answers: of sessions "a1" and "b7",
    // "a1" is the host. The player's own entry would not matter, as no id is below itself.
    return std::none_of(matched.users.begin(), matched.users.end(),
                        [&](const platform::MatchmakerUser& user) {
                            return user.presence.sessionId < matched.self.sessionId;
                        });
}

// The server pairs two when either one's range takes the other, so one side's range is checked here.
bool FitsRange(const platform::MatchmakerMatched& matched, int ver) {
    return std::all_of(matched.users.begin(), matched.users.end(), [&](const platform::MatchmakerUser& user) {
        const auto peer = user.numericProperties.find("ver");
        // Both ends count: for a ver of 320, peers from 305 to 335 fit and 336 does not. A peer
        // without the property does not fit.
        return peer != user.numericProperties.end() && peer->second >= std::int64_t{ver} - kPowerTolerance &&
               peer->second <= std::int64_t{ver} + kPowerTolerance;
    });
}

}  // namespace

int MyNakama::GetPower(int health, int punch, int kick, int Hpunch, int hKick, int heal, int block) {
    // Health and block add one point for each full 5 above 50, by integer division. Health 100,
    // block 100, the four blows at 10 and heal 5 give 10 + 10 + 10 + 10 + 10 + 5 + 10 - 32 = 33.
    return punch + kick + (health - 50) / 5 + Hpunch + hKick + heal + (block - 50) / 5 - 32;
}

int MyNakama::StoredItem(int index) const {
    return Settings().GetInt(fmt::format("ItemValue{}", index));
}

int MyNakama::StoredPower() const {
    return GetPower(StoredItem(kHealth), StoredItem(kPunch), StoredItem(kKick), StoredItem(kHeavyPunch),
                    StoredItem(kHeavyKick), StoredItem(kHeal), StoredItem(kBlock));
}

std::vector<int> MyNakama::GetRandomGunItemTypes() {
    std::vector<int> types;
    // Repeats are drawn again until three different types are found. kGunItems must not exceed the
    // number of types, or the loop would not end.
    while (types.size() < kGunItems) {
        const int type = Random().Range(1, kGunItemKinds + 1);
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

void MyNakama::StartMatchMaking() {
    gameEnded = false;
    gameStarted = false;
    if (ComeOnline(&MyNakama::StartMatchMaking)) RunAsync(EnterMatchmaker());
}

Sequence MyNakama::EnterMatchmaker() {
    LogInfo("NAKAMA StartMatchMaking");
    myPower = StoredPower();
    LogInfo("MyPower:  {}", myPower);
    // A power of 20 gives a ver of 320 and asks for opponents from 305 to 335.
    const int ver = myPower + kPowerOffset;
    const platform::MatchmakerEntry entry{.query = fmt::format("+properties.ver:>={} +properties.ver:<={}",
                                                               ver - kPowerTolerance, ver + kPowerTolerance),
                                          .minCount = kPlayers,
                                          .maxCount = kPlayers,
                                          .numericProperties = {{"ver", ver}}};
    try {
        std::string ticket = co_await Await(Socket().AddMatchmaker(entry));
        // Paired before the reply was read: the ticket is spent already.
        if (ticket != matchedTicket_) _ticket = std::move(ticket);
    } catch (const std::exception& error) {
        LogWarning("An error has occured while joining the matchmaker: {}", error.what());
    }
}

void MyNakama::CancelMatchMaking() {
    RunAsync(LeaveMatchmaker());
}

Sequence MyNakama::LeaveMatchmaker() {
    try {
        if (!_ticket) throw std::logic_error("There is no ticket");
        co_await Await(Socket().RemoveMatchmaker(*_ticket));
        SendDesignEvent("Matchmaking:Cancel");
    } catch (const std::exception& error) {
        LogWarning("An error has occured while removing from matchmaker: {}", error.what());
    }
    // Cleared after a failure too, so the same ticket is not used for a second cancel.
    _ticket.reset();
}

void MyNakama::OnMatchmakerMatched(const platform::MatchmakerMatched& matched) {
    LogInfo("OnMatchmakerMatched");
    SendDesignEvent("Matchmaking:Matched");
    LogInfo("me: {}", session ? session->username : "");
    _ticket.reset();
    // EnterMatchmaker compares its reply with this, so a ticket whose pairing came first is not
    // stored as open.
    matchedTicket_ = matched.ticket;
    if (!FitsRange(matched, myPower + kPowerOffset)) {
        LogWarning("The matchmaker paired players of too different powers; the match is declined");
        return;
    }
    // Must come before the join: the same opponent session in a second match would otherwise pass
    // as met and get no opening data.
    opponentSession_.clear();
    joining_ = RunAsync(JoinMatch(matched));
}

Sequence MyNakama::JoinMatch(platform::MatchmakerMatched matched) {
    match = co_await Await(Socket().JoinMatch(matched));
    LogInfo("player joined match {} {}", match.presences.size(), match.size);
    LogInfo("{}", match.self.username);
    for (const platform::Presence& presence : match.presences) LogInfo(">>>{}", presence.username);

    playerNum = IsHost(matched) ? 1 : 2;
    if (playerNum == 1) {
        // Drawn before MeetOpponent, because SendInitData sends initDesigns.at(rndDesign). The
        // list must not be empty, or at() throws.
        rndDesign = Random().Range(0, static_cast<int>(initDesigns.size()));
        onlineBoard = initDesigns.at(rndDesign);
    }
    // Data sent before the opponent is in the match is lost, so it waits for its join event unless the
    // opponent was already here.
    if (match.presences.size() == 1) {
        LogInfo("opponent: {}", match.presences.front().username);
        MeetOpponent(match.presences.front());
    }
    LogInfo("playerNum: {}", playerNum);
}

void MyNakama::HandleOtherPlayerJoin(const platform::MatchPresenceEvent& event) {
    LogInfo("HandleOtherPlayerJoin");
    RunAsync(GreetJoiners(event));
}

Sequence MyNakama::GreetJoiners(platform::MatchPresenceEvent event) {
    // The event can overtake the reply that names the match.
    co_await Until([this] { return !joining_.IsRunning(); });
    for (const platform::Presence& joiner : event.joins) {
        LogInfo("joined: {}", joiner.username);
        // If the event names this player, the entry must not be taken for the opponent.
        if (joiner.sessionId == match.self.sessionId) continue;
        LogInfo(">>>opponent: {}", joiner.username);
        MeetOpponent(joiner);
    }
}

// Stores the opponent's session and compares it with the former one in a single step through
// std::exchange, so a repeated call for the same session returns before anything is sent.
void MyNakama::MeetOpponent(const platform::Presence& opponent) {
    // Met already: both the reply and an event can name the opponent.
    if (std::exchange(opponentSession_, opponent.sessionId) == opponent.sessionId) return;
    opponentId = opponent.userId;
    opponentUsername = opponent.username;
    SendInitData();
}

void MyNakama::LeaveMatch(bool resigned) {
    // Sent before the leave request, while the player is still in the match.
    if (resigned) SendResignGame();
    RunAsync(QuitMatch());
}

Sequence MyNakama::QuitMatch() {
    co_await Await(Socket().LeaveMatch(match.id));
}

void MyNakama::SendInitData() {
    LogInfo("SendInitData");
    player2ready = false;
    myPower = StoredPower();
    // Level 12 gives 12 / 5 + 1 = 3 as the upper bound, so a higher level widens the draw.
    loc = Random().Range(0, Settings().GetInt("CurrentLevel") / kLevelsPerLocation + 1);
    gunItemTypes = GetRandomGunItemTypes();
    const int gun = Settings().GetInt("Gun");
    // _id is not set and goes out as 0. The gun's power is read past the health entry: gun 2 is
    // item 6 + 2 = 8, the setting ItemValue8.
    const InitData data{._board = initDesigns.at(rndDesign),
                        ._health = StoredItem(kHealth),
                        ._punchPower = StoredItem(kPunch),
                        ._hPunchPower = StoredItem(kHeavyPunch),
                        ._kickPower = StoredItem(kKick),
                        ._hKickPower = StoredItem(kHeavyKick),
                        ._healValue = StoredItem(kHeal),
                        ._blockValue = StoredItem(kBlock),
                        ._gun = gun,
                        ._gunPower = StoredItem(kHealth + gun),
                        ._gunItemTypes = gunItemTypes,
                        ._loc = loc};
    SendMatchStateMessage(data, InitData::kOpCode);
}

void MyNakama::SendPlayer2Ready() {
    LogInfo("SendPlayer2Ready");
    // The text is {"nodata":true}; op code 6 is what tells it from the other bare messages.
    SendMatchStateMessage(Player2Ready(), Player2Ready::kOpCode);
}

void MyNakama::SendNewBoard(const std::string& design) {
    LogInfo("SendNewBoard");
    SendMatchStateMessage(NewBoard{.NewDesign = design}, NewBoard::kOpCode);
}

void MyNakama::SendTurnTimeFinished() {
    LogInfo("SendTurnTimeFinished");
    SendMatchStateMessage(TurnTimeFinished(), TurnTimeFinished::kOpCode);
}

void MyNakama::SendResignGame() {
    LogInfo("SendResignGame");
    SendMatchStateMessage(ResignGame(), ResignGame::kOpCode);
}

void MyNakama::SendEmoi(int id) {
    LogInfo("SendEmoi");
    SendMatchStateMessage(EmojiData{.id = id}, EmojiData::kOpCode);
}

void MyNakama::SendHeartBeat() {
    LogInfo("SendHeartBeat");
    SendMatchStateMessage(HeartBeat(), HeartBeat::kOpCode);
}

void MyNakama::SendMatchState(const std::string& json, std::int64_t opCode) {
    try {
        // Thrown so that a missing match ends in the log like a failed send, without interrupting
        // the caller.
        if (match.id.empty()) throw std::logic_error("No match was joined");
        Socket().SendMatchState(match.id, opCode, json);
        LogInfo("SENT Data");
    } catch (const std::exception& error) {
        LogError("Error while sending match state: {}", error.what());
    }
}

Sequence MyNakama::RetrySendMoveData() {
    co_await Seconds(kMoveRetrySeconds);
}

}  // namespace trellis
