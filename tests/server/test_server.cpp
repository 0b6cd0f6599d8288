/*
 * Plays the HTTP side of a game server from maps in memory. Serve reads one request from a
 * connection, acts out the fault that is set, and otherwise passes the request to ServeSocket or,
 * under the mutex, to Answer. Answer checks the token and picks a helper by path; a helper returns
 * the reply or throws a Refusal, which Serve turns into an error reply. The helpers use the shared
 * maps without locking, so whoever calls them must hold the mutex, which is not recursive.
 */
#include "server/test_server.h"

#include <ctime>

#include <fmt/core.h>

#include "platform/net/base64.h"

namespace trellis {
namespace {

using Json = TestServer::Json;

// The lifetime of refresh tokens; that of access tokens is tokenSeconds_, which tests can change.
constexpr int kRefreshSeconds = 3600;

// Builds the three dotted parts of a JWT, with the claims in the URL form of base64 and without
// padding. The outer parts are the same in each token, and Claims does not look at them.
std::string Token(const Json& claims) {
    std::string payload = platform::EncodeBase64(claims.dump());
    std::replace(payload.begin(), payload.end(), '+', '-');
    std::replace(payload.begin(), payload.end(), '/', '_');
    std::erase(payload, '=');
    return "eyJhbGciOiJIUzI1NiJ9." + payload + ".c2lnbmF0dXJl";
}

// Without the separator this gives the whole text, since npos + 1 wraps to 0.
// "/v2/leaderboard/fly" with '/' gives "fly".
std::string After(const std::string& text, char separator) {
    return text.substr(text.rfind(separator) + 1);
}

}  // namespace

platform::ServerSettings TestServer::Settings() const {
    return {{"http", "127.0.0.1", port_}, "test-", "key"};
}

// Accounts, boards and port_ stay, so Start resumes at the same address. The mutex must not be
// held here: the listener's threads may need it to finish, and they are joined.
void TestServer::Stop() {
    listener_.reset();
}

void TestServer::Start() {
    if (!listener_) listener_.emplace([this](loopback::Connection& line) { Serve(line); }, port_);
}

// This and the other setters lock because connection threads read the same fields.
void TestServer::SetFault(Fault fault) {
    const std::lock_guard lock(mutex_);
    fault_ = fault;
}

void TestServer::SetClockAhead(int seconds) {
    const std::lock_guard lock(mutex_);
    clockAhead_ = seconds;
}

void TestServer::SetTokenSeconds(int seconds) {
    const std::lock_guard lock(mutex_);
    tokenSeconds_ = seconds;
}

void TestServer::SetJoinsAtOnce(bool atOnce) {
    const std::lock_guard lock(mutex_);
    joinsAtOnce_ = atOnce;
}

void TestServer::SetMatchedProperties(Json properties) {
    const std::lock_guard lock(mutex_);
    matchedProperties_ = std::move(properties);
}

void TestServer::LogEverybodyOut() {
    const std::lock_guard lock(mutex_);
    // Each token carries the era of its issue and Claims wants the current one, so access and
    // refresh tokens both lapse at once.
    ++era_;
}

void TestServer::AddRecord(const std::string& board, const std::string& name, int score) {
    const std::lock_guard lock(mutex_);
    // An unknown board throws std::out_of_range before an account is added. The account has an
    // empty device, which Login refuses as too short, so nobody can log in to it.
    boards_.at(board).push_back({AddAccount("", name), name, score});
}

std::vector<std::string> TestServer::TakeRequests() {
    const std::lock_guard lock(mutex_);
    return std::exchange(requests_, {});
}

// Copies the fault and unlocks before the pause, so that a slow reply does not hold up other
// connections.
TestServer::Fault TestServer::AwaitFault() const {
    std::unique_lock lock(mutex_);
    const Fault fault = fault_;
    lock.unlock();
    if (fault == Fault::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return fault;
}

void TestServer::Serve(loopback::Connection& line) {
    std::optional<loopback::Request> request = line.ReadRequest();
    if (!request) return;
    switch (AwaitFault()) {
        // Holds the line open without a reply until the client ends it or sends another request.
        case Fault::Silent: line.ReadRequest(); return;
        case Fault::Garbage: return line.Respond(200, "<html>\xff\xfe");
        case Fault::WrongShape: return line.Respond(200, R"({"token":"a.b.c","records":[7],"score":{}})");
        // Promises 102 bytes and sends 2.
        case Fault::Truncated: return line.Respond(200, "{}", 100);
        // Valid JSON after a long run of spaces, so size is the one reason to reject it.
        case Fault::Huge: return line.Respond(200, std::string(4 * platform::kMaxMessageBytes, ' ') + "{}");
        case Fault::Drop: return;
        default: break;
    }
    try {
        // Goes before the lock, because a socket can last long and would shut out all other
        // requests. Neither it nor a request that a fault has ended above is noted in requests_.
        if (request->path == "/ws") return ServeSocket(line, *request);
        const std::lock_guard lock(mutex_);
        requests_.push_back(request->method + ' ' + request->path);
        Json reply = Answer(*request);
        // Helpers with nothing to tell return null, which goes out as an empty object.
        line.Respond(200, reply.is_null() ? "{}" : reply.dump());
    } catch (const Refusal& refusal) {
        // The lock is already released here, as the exception has left the block that held it.
        line.Respond(refusal.status, Json{{"code", refusal.code}, {"message", refusal.message}}.dump());
    }
}

// The login paths come first because they carry no access token; every other path, even an unknown
// one, must pass Claims before it is looked at.
Json TestServer::Answer(loopback::Request& request) {
    const std::string& path = request.path;
    // Bad JSON gives a discarded value here instead of an exception.
    const Json body = Json::parse(request.body, nullptr, false);
    if (path == "/v2/account/authenticate/device" || path == "/v2/account/session/refresh")
        return Login(request, body);

    const Json claims = Claims(After(request.headers["Authorization"], ' '), "access");
    if (path == "/v2/account" && request.method == "PUT") return UpdateAccount(claims["uid"], body);
    if (path.starts_with("/v2/leaderboard/")) return Board(request, claims, body);
    if (path == "/v2/friend") return Friends(request, claims["uid"]);
    if (path == "/v2/user") return {{"users", Json::array({User(request.Query("ids"))})}};
    if (path.starts_with("/v2/channel/")) {
        // A copy, since it may be reversed. A channel without messages gets a reply without the
        // field.
        std::vector<Json> messages = history_[After(path, '/')];
        if (request.Query("forward") == "false") std::reverse(messages.begin(), messages.end());
        return messages.empty() ? Json() : Json{{"messages", messages}};
    }
    if (path != "/v2/storage") throw Refusal{404, 5, "Not Found"};
    Json object = body.at("object_ids").at(0);
    // Just the game_config that belongs to no user exists; asking for another object gives an
    // empty reply, not an error.
    if (object.value("user_id", "") != "" || object["key"] != "game_config") return {};
    // The value is JSON as text inside a string, not a nested object.
    object["value"] = R"({"motd": "hi"})";
    return {{"objects", Json::array({object})}};
}

Json TestServer::Login(loopback::Request& request, const Json& body) {
    if (request.headers["Authorization"] != "Basic dGVzdC1rZXk6")
        throw Refusal{401, 16, "Server key invalid"};
    // Gives a whole new pair; the old refresh token stays good until it expires or the era
    // changes.
    if (request.path.ends_with("refresh")) return IssueTokens(Claims(body.at("token"), "refresh")["uid"]);
    const std::string device = body.at("id");
    if (device.size() < 10) throw Refusal{400, 3, "Device ID invalid, must be 10-128 bytes."};
    for (const auto& [id, account] : accounts_) {
        if (account.device == device) return IssueTokens(id);
    }
    // The number is the count of accounts before this one, so the first is Invented0.
    return IssueTokens(AddAccount(device, fmt::format("Invented{}", accounts_.size())));
}

std::string TestServer::AddAccount(const std::string& device, const std::string& name) {
    // Accounts and tokens share serial_: if the first login makes account 1, its tokens take 2 and
    // 3, and the next account is 4. Zero padding makes later ids sort after earlier ones.
    const std::string id = fmt::format("00000000-0000-4000-8000-{:012}", ++serial_);
    accounts_[id] = {device, name};
    return id;
}

Json TestServer::IssueTokens(const std::string& user) {
    const auto issue = [&](const char* use, int seconds) {
        // The serial makes two tokens differ even when issued in the same second. The name is the
        // one at issue, so a rename reaches the leaderboard only with a new token.
        return Token({{"tid", ++serial_},
                      {"uid", user},
                      {"usn", accounts_.at(user).name},
                      {"exp", Now() + seconds},
                      {"use", use},
                      {"era", era_}});
    };
    return {{"token", issue("access", tokenSeconds_)}, {"refresh_token", issue("refresh", kRefreshSeconds)}};
}

Json TestServer::Claims(const std::string& token, const std::string& use) const {
    // Cuts off the last part, then takes what follows the last dot: "a.b.c" becomes "a.b", then
    // "b".
    const std::string payload = After(token.substr(0, token.rfind('.')), '.');
    Json claims = Json::parse(platform::DecodeBase64(payload).value_or(""), nullptr, false);
    // is_object comes first, as looking up a field in anything else would throw. A token whose
    // expiry equals the current second is already refused.
    if (!claims.is_object() || claims["use"] != use || claims["era"] != era_ || claims["exp"] <= Now()) {
        throw Refusal{401, 16, use == "access" ? "Auth token invalid" : "Refresh token invalid or expired."};
    }
    return claims;
}

// All checks come before the first change, so a refused update leaves the account as it was.
Json TestServer::UpdateAccount(const std::string& user, const Json& body) {
    Account& own = accounts_.at(user);
    if (!body.contains("username") && !body.contains("location"))
        throw Refusal{400, 3, "No fields to update."};
    // A field that was not sent keeps its present value.
    const std::string name = body.value("username", own.name);
    if (name.empty() || name.size() > 128) throw Refusal{400, 3, "Username invalid, must be 1-128 bytes."};
    // Spaces pass, whatever the message says.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return c != ' ' && std::iscntrl(static_cast<unsigned char>(c)); }))
        throw Refusal{400, 3, "Username invalid, no spaces or control characters allowed."};
    for (const auto& [id, account] : accounts_) {
        // Skips the player's own account, so that sending one's present name again is no clash.
        if (id != user && account.name == name) {
            throw Refusal{400, 3, "Username is already in use."};
        }
    }
    own.name = name;
    own.location = body.value("location", own.location);
    return {};
}

Json TestServer::Board(const loopback::Request& request, const Json& claims, const Json& body) {
    // Checked before the lookup below, which would otherwise create the board.
    if (!boards_.contains(After(request.path, '/'))) throw Refusal{404, 5, "Leaderboard not found."};
    std::vector<Record>& records = boards_[After(request.path, '/')];
    const bool writing = request.method == "POST";
    // A score is written for the player in the token, whatever the query says; a read names the
    // owner it asks about.
    const std::string owner = writing ? claims["uid"].get<std::string>() : request.Query("owner_ids");
    if (writing) {
        const Record fresh{owner, claims["usn"], std::stoi(body.value("score", "0"))};
        if (fresh.score < 0) throw Refusal{500, 13, "Error writing score to leaderboard."};
        const auto old =
            std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.owner == owner; });
        // The best score stays. An equal or lower one changes nothing, not even the name listed.
        if (old == records.end())
            records.push_back(fresh);
        else if (fresh.score > old->score)
            *old = fresh;
    }
    // Highest score first, and among equals the greater id, which is the later account. Sorting on
    // each call lets AddRecord simply append.
    std::sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return std::tie(a.score, a.owner) > std::tie(b.score, b.owner);
    });

    Json reply;
    int rank = 0;
    for (const Record& record : records) {
        Json entry{{"owner_id", record.owner}, {"username", record.name}, {"rank", std::to_string(++rank)}};
        if (record.score != 0) entry["score"] = std::to_string(record.score);
        // The leading zero makes a missing limit read as 0, which lists no records, while "5"
        // becomes "05" and still means 5.
        if (rank <= std::stoi("0" + request.Query("limit"))) reply["records"].push_back(entry);
        // Outside the limit, so with a limit of 2 the owner in third place is still reported, with
        // rank 3.
        if (record.owner == owner) reply["owner_records"].push_back(entry);
    }
    // After a write the owner has a record, so the first entry exists.
    return writing ? reply["owner_records"][0] : reply;
}

Json TestServer::Friends(const loopback::Request& request, const std::string& user) {
    std::set<std::string>& invited = accounts_.at(user).invited;
    // Holds for every method; a plain listing has no ids and passes.
    if (request.Query("ids") == user) throw Refusal{400, 3, "Cannot add self as friend."};
    if (request.method == "POST") invited.insert(request.Query("ids"));
    if (request.method == "DELETE") invited.erase(request.Query("ids"));
    Json reply;
    if (request.method != "GET") return reply;
    // Lists just those whom this player invited: state 0 if the other has invited them back, 1 if
    // not yet. Being invited alone does not show up here.
    for (const std::string& id : invited) {
        reply["friends"].push_back(
            {{"user", User(id)}, {"state", accounts_.at(id).invited.contains(user) ? 0 : 1}});
    }
    return reply;
}

Json TestServer::User(const std::string& id) const {
    if (!accounts_.contains(id)) throw Refusal{400, 3, "ID '" + id + "' is not a valid system ID."};
    Json user{{"id", id}, {"username", accounts_.at(id).name}};
    // An empty location is left out of the reply.
    if (!accounts_.at(id).location.empty()) user["location"] = accounts_.at(id).location;
    return user;
}

}  // namespace trellis
