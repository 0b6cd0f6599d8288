#pragma once

#include "platform/server/api_client.h"

namespace trellis::platform {

class WebSocket;

// The real-time API of the client's server. Requests fail with ServerError or TransportError: when the
// socket is not connected, when it drops, or after the client's time-out. Main thread only.
class RealtimeSocket {
public:
    struct ConnectOptions {
        bool appearOnline;
        std::chrono::milliseconds timeout;
        std::string language;
    };

    // All optional, and called by Dispatch.
    struct Handlers {
        std::function<void()> connected;
        std::function<void()> closed;
        std::function<void(const MatchmakerMatched&)> matchmakerMatched;
        std::function<void(const MatchPresenceEvent&)> matchPresence;
        std::function<void(const MatchState&)> matchState;
        std::function<void(const ChannelMessage&)> channelMessage;
        std::function<void(const Notification&)> notification;
    };

    explicit RealtimeSocket(const ApiClient& client);
    ~RealtimeSocket();

    // The session must not have expired; an open socket outlives it. Calls made together share one attempt.
    Pending<Done> Connect(const Session& session, const ConnectOptions& options);
    bool IsConnected() const;
    void Close();
    // Hands the events that have arrived to the handlers. Call it once a frame.
    void Dispatch();

    // Gives the ticket.
    Pending<std::string> AddMatchmaker(const MatchmakerEntry& entry);
    Pending<Done> RemoveMatchmaker(const std::string& ticket);
    Pending<Match> JoinMatch(const MatchmakerMatched& matched);
    Pending<Done> LeaveMatch(const std::string& matchId);
    // To everybody else in the match. The server confirms nothing; this throws if it is not connected.
    void SendMatchState(const std::string& matchId, std::int64_t opCode, const std::string& data);

    // `target` is a room's name or a user's id. The player is not hidden.
    Pending<Channel> JoinChat(const std::string& target, Channel::Type type, bool persistent);
    Pending<Done> LeaveChat(const std::string& channelId);
    // `content` is a JSON object. The acknowledgement has no sender and no content.
    Pending<ChannelMessage> WriteChatMessage(const std::string& channelId, const std::string& content);

    Handlers handlers;

private:
    class Mailbox;

    template <class Payload, class Read>
    auto Request(const char* kind, const Payload& payload, Read read);
    WebSocket& Line() const;

    Address address_;
    std::chrono::milliseconds timeout_;
    int requests_ = 0;
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<WebSocket> line_;
};

}  // namespace trellis::platform
