#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

// What passes between the game server and its client.
namespace trellis::platform {

// A failure that one thread makes and another reads. Its text is its own: the standard exceptions share
// theirs between copies, through counts that the thread sanitizer cannot see.
class NetworkError : public std::exception {
public:
    explicit NetworkError(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// No answer, or none that can be read.
struct TransportError : NetworkError {
    explicit TransportError(std::string message, bool refusedConnection = false)
        : NetworkError(std::move(message)), refused(refusedConnection) {}

    bool refused;  // Nothing listened where the server should be.
};

// The server's own refusal.
struct ServerError : NetworkError {
    ServerError(int httpStatus, const std::string& message) : NetworkError(message), status(httpStatus) {}

    bool IsUnauthorized() const { return status == 401; }
    bool IsInternal() const { return status >= 500; }

    int status;  // 0 on the socket.
};

struct LeaderboardRecord {
    std::string OwnerId;
    std::string Username;  // As it was when the record last improved.
    std::string Rank;      // Empty when the board gave none.
    std::string Score;
};

struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> Records;
    std::vector<LeaderboardRecord> OwnerRecords;
};

struct User {
    std::string id;
    std::string username;
    std::string location;
};

struct Friend {
    enum class State { Mutual, Invited, InvitedMe, Blocked };

    User user;
    State state;
};

struct StorageObject {
    std::string collection;
    std::string key;
    std::string value;  // JSON.
};

struct ChannelMessage {
    std::string channelId;
    std::string senderId;
    std::string username;
    std::string content;  // JSON.
};

struct Channel {
    enum class Type { Room = 1, DirectMessage = 2 };

    std::string id;
};

struct Presence {
    std::string userId;
    std::string sessionId;
    std::string username;
};

struct MatchmakerEntry {
    std::string query;
    int minCount;
    int maxCount;
    std::map<std::string, int> numericProperties;
};

struct MatchmakerUser {
    Presence presence;
    std::map<std::string, std::int64_t> numericProperties;
};

struct MatchmakerMatched {
    std::string ticket;  // One's own that was matched; empty when the server leaves it out.
    std::string token;
    Presence self;
    std::vector<MatchmakerUser> users;  // With oneself.
};

struct Match {
    std::string id;
    int size = 0;
    Presence self;
    std::vector<Presence> presences;  // Those who were there before.
};

struct MatchPresenceEvent {
    std::string matchId;
    std::vector<Presence> joins;
    std::vector<Presence> leaves;
};

struct MatchState {
    std::string matchId;
    Presence sender;
    std::int64_t opCode = 0;
    std::string data;
};

struct Notification {
    int code = 0;
    std::string senderId;
    std::string subject;
};

}  // namespace trellis::platform
