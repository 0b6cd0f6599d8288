/*
 * Turns calls to the game server's API into HTTP requests with JSON bodies, and the replies into
 * typed results that arrive through a Pending. Requests for a session carry the server key; the
 * others go through SendAs, which renews a session close to expiry and then sends its token.
 * ReadBody separates transport and server errors from good replies before a reader sees the JSON.
 */
#include "platform/server/api_client.h"

#include <fmt/core.h>

#include "platform/net/base64.h"
#include "platform/server/wire.h"

namespace trellis::platform {
namespace {

using namespace wire;

// Tokens last a minute unless the server is set otherwise.
constexpr std::chrono::seconds kRefreshMargin{15};
constexpr int kHttpOk = 200;

Json ReadBody(const HttpReply& reply) {
    // Comes first, because a reply that was cut short can still have status 200.
    if (!reply.failure.empty()) throw TransportError(reply.failure, reply.refused);
    // No other status counts as success, not even another 2xx.
    if (reply.status == kHttpOk) return ParseObject(reply.body);
    // Parsed without exceptions, because an error may come with a body that is not JSON. The value
    // is then no object, and the message becomes, say, "HTTP status 502".
    const Json error = Json::parse(reply.body, nullptr, false);
    const std::string message = error.is_object() ? Text(error, "message") : "";
    throw ServerError(reply.status, message.empty() ? fmt::format("HTTP status {}", reply.status) : message);
}

// The server takes a list as the same parameter again and again.
std::string Repeated(const char* name, const std::vector<std::string>& values) {
    // For "ids" and the values "a" and "b c" this gives "ids=a&ids=b%20c"; no values give an empty
    // string. Encoding keeps a "&" within a value from starting another parameter.
    std::string query;
    for (const std::string& value : values) {
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, PercentEncode(value));
    }
    return query;
}

Session ReadSession(const Json& reply) {
    std::optional<Session> session = Session::Restore(Text(reply, "token"), Text(reply, "refresh_token"));
    if (!session) ThrowUnreadable();
    return std::move(*session);
}

LeaderboardRecord ReadRecord(const Json& record) {
    return {Text(record, "owner_id"), Text(record, "username"), Text(record, "rank"),
            std::to_string(Number(record, "score"))};
}

User ReadUser(const Json& user) {
    return {Text(user, "id"), Text(user, "username"), Text(user, "location")};
}

Friend ReadFriend(const Json& entry) {
    const int state = SmallNumber(entry, "state");
    // Checked before the cast, so that no Friend holds a state outside the enum. This relies on
    // Mutual being the lowest value and Blocked the highest.
    if (state < static_cast<int>(Friend::State::Mutual) || state > static_cast<int>(Friend::State::Blocked)) {
        ThrowUnreadable();
    }
    return {ReadUser(Field(entry, "user")), static_cast<Friend::State>(state)};
}

StorageObject ReadStored(const Json& object) {
    return {Text(object, "collection"), Text(object, "key"), Text(object, "value")};
}

}  // namespace

// Only a pointer to the transport is kept, and copies of the client share it. The transport must
// therefore outlive them all, including the copies inside unfinished Pendings.
ApiClient::ApiClient(HttpClient& transport, Address address, std::string serverKey,
                     std::chrono::milliseconds timeout)
    : transport_(&transport),
      address_(std::move(address)),
      serverKey_(std::move(serverKey)),
      timeout_(timeout) {}

// The reply is read on the transport's thread, so a long one costs the frame nothing.
template <class Read>
auto ApiClient::Send(const Call& call, std::string authorization, Read read) const {
    // The result type follows from what `read` returns.
    const Promise<std::invoke_result_t<Read, const Json&>> promise;
    // The callback captures the promise and the reader but not the client, so the client may be
    // gone when the reply comes. `read` must not touch anything that belongs to another thread.
    transport_->Send(
        {call.method, address_.Url() + call.path, std::move(authorization), call.body, timeout_},
        [promise, read](const HttpReply& reply) { Settle(promise, [&] { return read(ReadBody(reply)); }); });
    return promise.Result();
}

template <class Read>
auto ApiClient::SendAs(const SharedSession& session, const Call& call, Read read) const {
    // KeepFresh starts any refresh at once, but the call itself goes out within the Poll that
    // finds the session fresh. A result that is never polled is thus never requested. The lambda
    // holds a copy of the client and a share of the session, since both are used after this
    // returns.
    return KeepFresh(session).Then([client = *this, session, call, read](Done) {
        // The token is read only now, so it is the new one if there was a refresh.
        return client.Send(call, "Bearer " + session->authToken, read);
    });
}

Pending<Session> ApiClient::RequestSession(const Call& call) const {
    // Basic authentication takes "user:password"; the key is the user and the password is empty.
    return Send(call, "Basic " + EncodeBase64(serverKey_ + ':'), ReadSession);
}

Pending<Session> ApiClient::AuthenticateDevice(const std::string& deviceId) const {
    return RequestSession({"POST", "/v2/account/authenticate/device?create=true", Write({{"id", deviceId}})});
}

Pending<Session> ApiClient::RefreshSession(const Session& session) const {
    // Authorised by the server key and not by the session's own token, so it does not depend on
    // that token still being valid.
    return RequestSession({"POST", "/v2/account/session/refresh", Write({{"token", session.refreshToken}})});
}

Pending<Done> ApiClient::KeepFresh(const SharedSession& session) const {
    // With a margin of 15 seconds, a token with 10 seconds left is renewed first and one with 40
    // is used as it is.
    if (!session->ExpiresWithin(kRefreshMargin)) return AlreadyDone();
    return RefreshSession(*session).Then([session](Session fresh) {
        *session = std::move(fresh);
        // Then expects a Pending from its function, even when there is nothing left to wait for.
        return AlreadyDone();
    });
}

Pending<Done> ApiClient::UpdateAccount(const SharedSession& session, const AccountChange& change) const {
    // Starts as an object so that a change with neither field set is written as {} and not as
    // null. Fields that are not set are left out of the body.
    Json body = Json::object();
    if (change.username) body["username"] = *change.username;
    if (change.location) body["location"] = *change.location;
    return SendAs(session, {"PUT", "/v2/account", Write(body)}, ReadNothing);
}

Pending<std::vector<User>> ApiClient::GetUsers(const SharedSession& session,
                                               const std::vector<std::string>& ids) const {
    return SendAs(session, {"GET", "/v2/user?" + Repeated("ids", ids)},
                  [](const Json& reply) { return List(reply, "users", ReadUser); });
}

Pending<LeaderboardRecordList> ApiClient::ListLeaderboardRecords(const SharedSession& session,
                                                                 const std::string& board,
                                                                 const std::vector<std::string>& ownerIds,
                                                                 int limit) const {
    // Board "b", limit 10 and owners "u1" and "u2" give
    // "/v2/leaderboard/b?limit=10&owner_ids=u1&owner_ids=u2".
    const std::string path = fmt::format("/v2/leaderboard/{}?limit={}&{}", PercentEncode(board), limit,
                                         Repeated("owner_ids", ownerIds));
    return SendAs(session, {"GET", path}, [](const Json& reply) {
        // The reply has two lists: the board's records, and those of the owners asked for.
        std::vector<LeaderboardRecord> top = List(reply, "records", ReadRecord);
        return LeaderboardRecordList{std::move(top), List(reply, "owner_records", ReadRecord)};
    });
}

Pending<LeaderboardRecord> ApiClient::WriteLeaderboardRecord(const SharedSession& session,
                                                             const std::string& board,
                                                             std::int64_t score) const {
    // The score is sent as text because many JSON readers hold numbers as doubles, which are exact
    // only up to 2^53.
    const Json body{{"score", std::to_string(score)}, {"subscore", "0"}, {"operator", "NO_OVERRIDE"}};
    return SendAs(session, {"POST", "/v2/leaderboard/" + PercentEncode(board), Write(body)}, ReadRecord);
}

Pending<Done> ApiClient::AddFriends(const SharedSession& session, const std::vector<std::string>& ids) const {
    // The ids travel in the query and the body stays empty. ReadNothing leaves only success or
    // failure to report.
    return SendAs(session, {"POST", "/v2/friend?" + Repeated("ids", ids)}, ReadNothing);
}

Pending<Done> ApiClient::DeleteFriends(const SharedSession& session,
                                       const std::vector<std::string>& ids) const {
    return SendAs(session, {"DELETE", "/v2/friend?" + Repeated("ids", ids)}, ReadNothing);
}

Pending<std::vector<Friend>> ApiClient::ListFriends(const SharedSession& session, int limit) const {
    return SendAs(session, {"GET", fmt::format("/v2/friend?limit={}", limit)},
                  [](const Json& reply) { return List(reply, "friends", ReadFriend); });
}

Pending<std::vector<ChannelMessage>> ApiClient::ListChannelMessages(const SharedSession& session,
                                                                    const std::string& channelId,
                                                                    int limit) const {
    // The id is encoded because a "/" or "?" in it would change the path.
    const std::string path =
        fmt::format("/v2/channel/{}?limit={}&forward=false", PercentEncode(channelId), limit);
    return SendAs(session, {"GET", path},
                  [](const Json& reply) { return List(reply, "messages", ReadChannelMessage); });
}

Pending<std::vector<StorageObject>> ApiClient::ReadStorageObject(const SharedSession& session,
                                                                 const std::string& collection,
                                                                 const std::string& key) const {
    const Json id{{"collection", collection}, {"key", key}, {"user_id", ""}};
    // The request takes a list of ids, here with one entry; Json::array makes sure that it is
    // written as a list. The result is a list as well, so callers have to allow for an empty one.
    return SendAs(session, {"POST", "/v2/storage", Write({{"object_ids", Json::array({id})}})},
                  [](const Json& reply) { return List(reply, "objects", ReadStored); });
}

}  // namespace trellis::platform
