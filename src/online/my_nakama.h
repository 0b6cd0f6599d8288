#pragma once

#include "engine/scene/component.h"
#include "online/await.h"
#include "online/leaderboard_menu.h"
#include "platform/server/realtime_socket.h"
#include "platform/server/server_settings.h"

namespace trellis {

// The client of the game server. It logs the device in by itself and stays until the program ends.
// No operation waits: one that returns a task fails that task, and the others report to the menu or the log.
class MyNakama : public Component {
public:
    static inline Handle<MyNakama> instance;

    explicit MyNakama(platform::ServerSettings server) : server_(std::move(server)) {}

    void OnCreate() override;
    void OnStart() override { Authenticate(); }
    void OnUpdate() override;

    // Starts a login, unless one is under way.
    void Authenticate();
    bool IsAuthenticating() const { return attempt_.IsRunning(); }
    // Runs `next` once there is a session. With `failed`, it runs that instead if the present login fails.
    Sequence WaitForAuthenticate(std::function<void()> next, std::function<void()> failed = {});
    std::string GetDeviceId() const;

    // The menu is told nothing after `lifetime` has gone; a later menu gets no answers meant for this one.
    void ConnectMenu(LeaderboardMenu& menu, const Trackable& lifetime) { menu_ = {&menu, lifetime}; }
    void GetLB(const std::string& id);
    void GetLb() { GetLB(currentLbId); }
    void UpdateUserName(const std::string& username);
    void ReUpdateUserName() { UpdateUserName(tempUsername); }
    // Kept until the board holds it, and sent again at each login and before the board is shown.
    void SendScore(int score, const std::string& id);
    // Notes a best score that the board may not hold, to be sent at a later login; SendScore does this
    // itself.
    static void KeepUnsent(platform::SettingsStore& store, const std::string& id, std::int64_t score);
    // The localization key that tells the player what went wrong.
    static std::string FailureKey(const std::exception& error);

    void Connect(std::shared_ptr<platform::RealtimeSocket> target, platform::SharedSession login);
    Sequence WaitForConnection(std::function<void()> NextAction);
    bool IsConnected() const { return socket && socket->IsConnected(); }
    void CloseSocket();
    void ForceOnline();

    void StartMatchMaking();
    void CancelMatchMaking();
    void LeaveMatch(bool resigned);
    static int GetPower(int health, int punch, int kick, int Hpunch, int hKick, int heal, int block);
    std::vector<int> GetRandomGunItemTypes();
    void SendInitData();
    void SendPlayer2Ready();
    void SendNewBoard(const std::string& design);
    void SendTurnTimeFinished();
    void SendResignGame();
    void SendEmoi(int id);
    void SendHeartBeat();
    template <class Message>
    void SendMatchStateMessage(const Message& message, std::int64_t opCode) {
        SendMatchState(Message::ToJson(message), opCode);
    }
    Sequence RetrySendMoveData();

    void AddFriend(bool currentOpponent, const std::string& fID);
    Sequence DeleteFriend(bool currentOpponent, std::string fID);
    void ListFriends();
    Task<platform::Channel> JoinChat(std::string id);
    Sequence LeaveChannel(std::string channelId);
    void SendChatToChannel(const std::string& channelId, const std::string& msg);
    Task<std::vector<platform::ChannelMessage>> GetChatHistory(std::string channelId);
    void JoinLobby();
    void SendMsgToLobby(const std::string& channelId, const std::string& type, const std::string& msg);
    void UpdateProfile(const std::string& profile, bool showLoading);
    Task<std::vector<platform::User>> GetProfiles(std::vector<std::string> ids);
    Task<std::vector<platform::StorageObject>> ReadConfig();

    // For the socket's handlers. Whoever begins to use the socket subscribes them.
    void OnMatchmakerMatched(const platform::MatchmakerMatched& matched);
    void HandleOtherPlayerJoin(const platform::MatchPresenceEvent& event);
    void OnReceivedChannelMessage(const platform::ChannelMessage& message) const;
    void OnReceivedNotification(const platform::Notification& notification) const;
    void OnSocketClose() const;
    void OnSocketConnected() const;

    // Every login makes these three anew. There is no session while it runs, nor after it has failed.
    std::optional<platform::ApiClient> client;
    std::shared_ptr<platform::RealtimeSocket> socket;
    platform::SharedSession session;
    // Whether any login of this run has succeeded.
    bool authenticated = false;
    bool isOnline = false;

    // The boards that a match can start on.
    std::vector<std::string> initDesigns{"default"};
    std::optional<std::string> _ticket;
    platform::Match match;
    bool gameEnded = false;
    bool gameStarted = false;
    bool player2ready = false;
    std::string opponentId;
    std::string opponentUsername;
    int playerNum = 0;  // 1 or 2 in a match.
    int myPower = 0;
    std::string onlineBoard;
    int rndDesign = 0;
    int loc = 0;
    std::vector<int> gunItemTypes;
    std::vector<platform::Friend> friendList;

private:
    struct MenuLink {
        // Calls the menu, if it is still there.
        void Tell(auto operation, const auto&... arguments) const {
            if (lifetime) (menu->*operation)(arguments...);
        }

        LeaderboardMenu* menu = nullptr;
        Handle<const Trackable> lifetime;
    };

    Sequence Attempt();
    Sequence InitializeGame(std::string deviceId);
    Task<platform::Session> ObtainSession(std::string deviceId);
    Sequence RetryAuth();
    Sequence RequireSession();
    // The next login will not make do with the stored token.
    void DistrustSession();
    // The result of `request`, which is called with a session in place, and again with a new one if the
    // server has forgotten that. Capture by reference only.
    template <class Request, class Result = typename std::invoke_result_t<Request>::Value>
    Task<Result> Ask(Request request);

    void AfterLoginForMenu(void (MyNakama::*next)());
    Sequence FetchLeaderboard(std::string id, MenuLink menu);
    Sequence Rename(std::string username, MenuLink menu);
    Sequence WriteScore(int score, std::string id);
    Task<platform::LeaderboardRecordList> ListBoard(std::string id, int limit,
                                                    platform::SharedSession* player);
    // Sends the game's unsent best unless the board holds `held` (-1 for nothing) or more; whether it did.
    Task<bool> SendUnsent(std::string id, std::int64_t held);
    Sequence SendAllUnsent();
    std::string LoginFailureKey() const;

    // False if it first has to log in or connect; it then calls `again`.
    bool ComeOnline(void (MyNakama::*again)());
    platform::RealtimeSocket& Socket() const;
    Sequence KeepConnecting(std::shared_ptr<platform::RealtimeSocket> target, platform::SharedSession login);
    int StoredItem(int index) const;
    int StoredPower() const;
    Sequence EnterMatchmaker();
    Sequence LeaveMatchmaker();
    Sequence JoinMatch(platform::MatchmakerMatched matched);
    Sequence GreetJoiners(platform::MatchPresenceEvent event);
    Sequence QuitMatch();
    void MeetOpponent(const platform::Presence& opponent);
    void SendMatchState(const std::string& json, std::int64_t opCode);

    Sequence Befriend(std::string id);
    Sequence FetchFriends();
    Sequence EnterLobby();
    Sequence WriteChat(std::string channelId, std::string content);
    Sequence WriteProfile(std::string profile);

    const platform::ServerSettings server_;
    platform::HttpClient transport_;
    SequenceHandle attempt_;
    // Why the latest login failed.
    std::exception_ptr loginFailure_;
    bool distrustStoredToken_ = false;
    int retryAuthCount = 0;
    int retryCount = 0;
    MenuLink menu_;
    std::string currentLbId;
    // Writes of a score under way, by game id.
    std::map<std::string, int> writing_;
    std::string tempUsername;
    SequenceHandle joining_;
    std::string opponentSession_;
    // The ticket of the latest pairing, whose reply may come after it.
    std::string matchedTicket_;
};

template <class Request, class Result>
Task<Result> MyNakama::Ask(Request request) {
    co_await RequireSession();
    const platform::SharedSession used = session;
    try {
        co_return co_await Await(request());
    } catch (const platform::ServerError& error) {
        if (!error.IsUnauthorized()) throw;
    }
    if (session == used) DistrustSession();
    co_await RequireSession();
    co_return co_await Await(request());
}

}  // namespace trellis
