/*
 * Sends the player's friend, chat, lobby, profile and config requests to the game server. Plain
 * methods check what they need and start a coroutine with RunAsync; the coroutines use Ask for
 * requests on the client and Await for chat on the realtime socket. Their parameters are taken by
 * value, because the caller's strings may be gone before a wait ends. ListFriends and JoinLobby
 * first bring up login and connection through ComeOnline, while the chat coroutines fail with the
 * exception from Socket() when there is no socket.
 */
#include "online/game_constants.h"
#include "online/match_messages.h"
#include "online/my_nakama.h"
#include "platform/settings_store.h"

// What a sequence that nobody awaits fails with is logged by the world.
namespace trellis {
namespace {

constexpr int kFriendsListed = 30;
constexpr int kHistoryLength = 10;

}  // namespace

void MyNakama::AddFriend(bool currentOpponent, const std::string& fID) {
    // The opponent's id is read before the coroutine is created, so a change of opponentId during
    // the request does not redirect it.
    RunAsync(Befriend(currentOpponent ? opponentId : fID));
}

Sequence MyNakama::Befriend(std::string id) {
    co_await Ask([&] { return client->AddFriends(session, {id}); });
    LogInfo("AddFriendsAsync: {}", id);
}

Sequence MyNakama::DeleteFriend(bool currentOpponent, std::string fID) {
    const std::string id = currentOpponent ? opponentId : fID;
    co_await Ask([&] { return client->DeleteFriends(session, {id}); });
    LogInfo("DeleteFriend: {}", id);
    // Reached after the request has succeeded; an exception from Ask leaves the coroutine before
    // the log line and the event.
    SendDesignEvent("Friend:Delete");
}

void MyNakama::ListFriends() {
    // ComeOnline calls this method again once what was missing is there, so the fetch starts on
    // the pass where it returns true.
    if (ComeOnline(&MyNakama::ListFriends)) RunAsync(FetchFriends());
}

Sequence MyNakama::FetchFriends() {
    // The old list stays if the request throws, since the assignment happens after the answer has
    // arrived.
    friendList = co_await Ask([this] { return client->ListFriends(session, kFriendsListed); });
}

Task<platform::Channel> MyNakama::JoinChat(std::string id) {
    const platform::Channel channel =
        co_await Await(Socket().JoinChat(id, platform::Channel::Type::DirectMessage, /*persistent=*/true));
    LogInfo("You can now send messages to channel id: '{0}'", channel.id);
    co_return channel;
}

Sequence MyNakama::LeaveChannel(std::string channelId) {
    co_await Await(Socket().LeaveChat(channelId));
}

void MyNakama::SendChatToChannel(const std::string& channelId, const std::string& msg) {
    RunAsync(WriteChat(channelId, ChatContent("msg", msg)));
}

Sequence MyNakama::WriteChat(std::string channelId, std::string content) {
    const platform::ChannelMessage ack = co_await Await(Socket().WriteChatMessage(channelId, content));
    LogInfo("WriteChatMessage to channel id: '{0}'", ack.channelId);
}

Task<std::vector<platform::ChannelMessage>> MyNakama::GetChatHistory(std::string channelId) {
    co_return co_await Ask([&] { return client->ListChannelMessages(session, channelId, kHistoryLength); });
}

void MyNakama::JoinLobby() {
    if (ComeOnline(&MyNakama::JoinLobby)) RunAsync(EnterLobby());
}

Sequence MyNakama::EnterLobby() {
    const std::string room = "Lobby";
    const platform::Channel channel =
        co_await Await(Socket().JoinChat(room, platform::Channel::Type::Room, /*persistent=*/false));
    LogInfo("Now connected to channel id: '{0}'", channel.id);
}

void MyNakama::SendMsgToLobby(const std::string& channelId, const std::string& type, const std::string& msg) {
    RunAsync(WriteChat(channelId, ChatContent(type, msg)));
}

void MyNakama::UpdateProfile(const std::string& profile, bool /*showLoading*/) {
    LogInfo("UpdateProfile");
    // WriteProfile takes the username from this key, so without it there is no complete change to
    // send.
    if (!Settings().HasKey(GameConstants::UsernameKey)) return;
    if (!authenticated) return Authenticate();
    RunAsync(WriteProfile(profile));
}

Sequence MyNakama::WriteProfile(std::string profile) {
    const platform::AccountChange change{Settings().GetString(GameConstants::UsernameKey), profile};
    // A failure ends here as a log line. SentProfileForFirstTime is then left as it was, because
    // it is set after the server's answer.
    try {
        co_await Ask([&] { return client->UpdateAccount(session, change); });
        Settings().SetInt("SentProfileForFirstTime", 1);
        LogInfo("UpdateProfile DONE");
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

Task<std::vector<platform::User>> MyNakama::GetProfiles(std::vector<std::string> ids) {
    const std::vector<platform::User> users = co_await Ask([&] { return client->GetUsers(session, ids); });
    for (const platform::User& user : users) LogInfo("User id {} {}", user.id, user.username);
    co_return users;
}

Task<std::vector<platform::StorageObject>> MyNakama::ReadConfig() {
    const std::vector<platform::StorageObject> objects =
        co_await Ask([this] { return client->ReadStorageObject(session, "system", "game_config"); });
    // An empty result has no front() to log; the caller still gets the empty list.
    if (!objects.empty()) LogInfo(">>> MyNakama ReadConfig > {}", objects.front().value);
    co_return objects;
}

}  // namespace trellis
