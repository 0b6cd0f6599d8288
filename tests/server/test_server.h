#pragma once

#include <ctime>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "server/game_server.h"
#include "server/loopback.h"

namespace trellis {

// Answers as the real game server does, with its oddities: what is zero or empty is left out, a score is
// listed under the name in the token, events overtake replies, and an unknown field closes the socket.
// It has the boards "tennis" and "fly".
class TestServer : public GameServer {
public:
    using Json = nlohmann::json;
    enum class Fault { None, Slow, Silent, Garbage, WrongShape, Truncated, Huge, Drop };

    platform::ServerSettings Settings() const override;
    void Stop() override;
    void Start() override;

    // Holds for requests and socket messages from now on.
    void SetFault(Fault fault);
    void SetTokenSeconds(int seconds);
    // Its clock from now on, as a device whose own clock is so many seconds slow sees it.
    void SetClockAhead(int seconds);
    // Match joins from now on are answered as two at the same moment may be: each is told that the other
    // was there first, and hears of both joins.
    void SetJoinsAtOnce(bool atOnce);
    // Pairs from now on are told that every player has these numeric properties, whatever each sent.
    void SetMatchedProperties(Json properties);
    // Makes every token so far invalid.
    void LogEverybodyOut();
    // A player whom no test drives.
    void AddRecord(const std::string& board, const std::string& name, int score);

    // "METHOD path" of each HTTP request since the last call.
    std::vector<std::string> TakeRequests();
    // The latest socket message of a kind.
    Json LastMessage(const std::string& kind) const;
    int Pongs() const;

private:
    struct Refusal {
        int status;
        int code;
        std::string message;
    };
    struct Account {
        std::string device;
        std::string name;
        std::string location;
        std::set<std::string> invited;
    };
    struct Record {
        std::string owner;
        std::string name;
        int score;
    };
    struct Peer {
        loopback::Connection& line;
        Json presence;
        std::set<std::string> streams;  // Matches and channels.
        bool seeking = false;
        std::string ticket;
        Json properties;  // Of its matchmaker ticket.
    };

    void Serve(loopback::Connection& line);
    Fault AwaitFault() const;
    Json Answer(loopback::Request& request);
    Json Login(loopback::Request& request, const Json& body);
    Json IssueTokens(const std::string& user);
    std::int64_t Now() const { return std::time(nullptr) + clockAhead_; }
    Json Claims(const std::string& token, const std::string& use) const;
    std::string AddAccount(const std::string& device, const std::string& name);
    Json UpdateAccount(const std::string& user, const Json& body);
    Json Board(const loopback::Request& request, const Json& claims, const Json& body);
    Json Friends(const loopback::Request& request, const std::string& user);
    Json User(const std::string& id) const;

    void ServeSocket(loopback::Connection& line, const loopback::Request& request);
    void Receive(Peer& peer, const Json& message);
    Json AnswerMatch(Peer& peer, const std::string& kind, const Json& payload, const std::string& cid);
    Json JoinMatch(Peer& peer, const Json& payload, const std::string& cid);
    Json AnswerChat(Peer& peer, const std::string& kind, const Json& payload);
    void Pair(Peer& seeker);
    void Broadcast(const std::string& stream, const Json& event, const Peer* except = nullptr) const;

    mutable std::mutex mutex_;
    Fault fault_ = Fault::None;
    int tokenSeconds_ = 60;
    int clockAhead_ = 0;
    bool joinsAtOnce_ = false;
    std::optional<Json> matchedProperties_;
    Peer* heldJoiner_ = nullptr;
    std::string heldCid_;
    int era_ = 0;
    int serial_ = 0;
    int pongs_ = 0;
    std::vector<std::string> requests_;
    std::map<std::string, Json> lastMessages_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::vector<Record>> boards_{{"tennis", {}}, {"fly", {}}};
    std::map<std::string, std::vector<Json>> history_;
    std::list<Peer> peers_;
    // Last, so that it stops serving before the rest goes.
    std::optional<loopback::Listener> listener_{std::in_place,
                                                [this](loopback::Connection& line) { Serve(line); }};
    int port_ = listener_->Port();
};

}  // namespace trellis
