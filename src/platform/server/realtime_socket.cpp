/*
 * Turns calls on the main thread into JSON frames, and the server's replies into results to be
 * polled. Connect resets the shared mailbox and opens a line whose callbacks feed it. Request then
 * gives each frame a cid, registers a recipient under it and sends it. Events take the other way
 * out, through Dispatch to the handlers.
 */
#include "platform/server/realtime_socket.h"

#include <fmt/core.h>

#include "platform/net/base64.h"
#include "platform/net/web_socket.h"
#include "platform/server/mailbox.h"

namespace trellis::platform {

using namespace wire;

// Address and time-out are copied, so the client need not outlive the socket.
RealtimeSocket::RealtimeSocket(const ApiClient& client)
    : address_(client.ServerAddress()), timeout_(client.Timeout()), mailbox_(std::make_shared<Mailbox>()) {}

RealtimeSocket::~RealtimeSocket() {
    line_.reset();
    mailbox_->Closed("The socket was given up");
}

Pending<Done> RealtimeSocket::Connect(const Session& session, const ConnectOptions& options) {
    const Mailbox::State state = mailbox_->CurrentState();
    // A closing socket does not count: Connect then drops the old line and starts anew.
    if (state == Mailbox::State::Connecting || state == Mailbox::State::Open) return mailbox_->Opening();

    line_.reset();
    mailbox_->Closed("The socket was closed");
    // Has to come before the new WebSocket exists, or it could overwrite a state which that one
    // had already reported. It also has to follow Closed, which fails the old line's requests and
    // would reject the new promise.
    mailbox_->Connecting();
    const std::string target = fmt::format("/ws?lang={}&status={}&token={}", PercentEncode(options.language),
                                           options.appearOnline, PercentEncode(session.authToken));
    // Each callback holds a share of the mailbox, so it stays valid however long the listener is
    // kept.
    const WebSocket::Listener listener{
        std::bind_front(&Mailbox::Opened, mailbox_), std::bind_front(&Mailbox::Received, mailbox_),
        std::bind_front(&Mailbox::Closed, mailbox_), std::bind_front(&Mailbox::Declined, mailbox_)};
    line_ = std::make_unique<WebSocket>(address_, target, options.timeout, listener);
    return mailbox_->Opening();
}

bool RealtimeSocket::IsConnected() const {
    return mailbox_->CurrentState() == Mailbox::State::Open;
}

void RealtimeSocket::Close() {
    // `line_` is set whenever this succeeds, as only a line's own callback makes the state Open.
    if (mailbox_->BeginClosing()) line_->Close();
}

void RealtimeSocket::Dispatch() {
    for (const Mailbox::Delivery& deliver : mailbox_->TakeEvents()) deliver(handlers);
}

WebSocket& RealtimeSocket::Line() const {
    // The state may change right after this check, but the line itself stays, as only the main
    // thread replaces it.
    if (!IsConnected()) throw TransportError("The socket is not connected");
    return *line_;
}

// The server closes the socket on a field that it does not know.
template <class Payload, class Read>
auto RealtimeSocket::Request(const char* kind, const Payload& payload, Read read) {
    using Result = std::invoke_result_t<Read, const Json&>;
    WebSocket& line = Line();
    // Counts on across reconnects, so a cid is not reused for another line. It starts at "1" and
    // is never empty, which Received would take for an event.
    const std::string cid = std::to_string(++requests_);
    const Promise<Result> promise;
    // Registered before the frame is sent, or a quick reply would find no recipient. `read`
    // usually runs on the socket's thread, so it should touch nothing but the reply.
    mailbox_->Expect(cid, [promise, read](const Mailbox::Reply& reply) {
        Settle(promise, [&] { return read(reply()); });
    });
    line.Send(Write({{"cid", cid}, {kind, payload}}));

    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    return Pending<Result>([result = promise.Result(), mailbox = mailbox_, cid, deadline]() mutable {
        // The deadline is checked only when the result is polled. Fail does nothing once the
        // request was answered, so a reply that came in time counts even if it is polled late.
        if (std::chrono::steady_clock::now() > deadline)
            mailbox->Fail(cid, "The server did not answer in time");
        return result.Poll();
    });
}

Pending<std::string> RealtimeSocket::AddMatchmaker(const MatchmakerEntry& entry) {
    const Json payload{{"min_count", entry.minCount},
                       {"max_count", entry.maxCount},
                       {"query", entry.query},
                       {"numeric_properties", entry.numericProperties}};
    return Request("matchmaker_add", payload, [](const Json& reply) {
        return RequiredText(Field(reply, "matchmaker_ticket"), "ticket");
    });
}

Pending<Done> RealtimeSocket::RemoveMatchmaker(const std::string& ticket) {
    return Request("matchmaker_remove", Json{{"ticket", ticket}}, ReadNothing);
}

Pending<Match> RealtimeSocket::JoinMatch(const MatchmakerMatched& matched) {
    return Request("match_join", Json{{"token", matched.token}}, [](const Json& reply) {
        const Json& match = Field(reply, "match");
        // A size that the server left out reads as 0.
        return Match{RequiredText(match, "match_id"), SmallNumber(match, "size"),
                     ReadPresence(Field(match, "self")), List(match, "presences", ReadPresence)};
    });
}

Pending<Done> RealtimeSocket::LeaveMatch(const std::string& matchId) {
    return Request("match_leave", Json{{"match_id", matchId}}, ReadNothing);
}

void RealtimeSocket::SendMatchState(const std::string& matchId, std::int64_t opCode,
                                    const std::string& data) {
    // The op code travels as a string, 7 as "7", and the data as base64, since a JSON string
    // cannot hold arbitrary bytes.
    const Json payload{
        {"match_id", matchId}, {"op_code", std::to_string(opCode)}, {"data", EncodeBase64(data)}};
    Line().Send(Write({{"match_data_send", payload}}));
}

Pending<Channel> RealtimeSocket::JoinChat(const std::string& target, Channel::Type type, bool persistent) {
    // The enumerators' values go out as they are, 1 or 2, so they must not be renumbered.
    const Json payload{
        {"target", target}, {"type", static_cast<int>(type)}, {"persistence", persistent}, {"hidden", false}};
    return Request("channel_join", payload,
                   [](const Json& reply) { return Channel{RequiredText(Field(reply, "channel"), "id")}; });
}

Pending<Done> RealtimeSocket::LeaveChat(const std::string& channelId) {
    return Request("channel_leave", Json{{"channel_id", channelId}}, ReadNothing);
}

Pending<ChannelMessage> RealtimeSocket::WriteChatMessage(const std::string& channelId,
                                                         const std::string& content) {
    return Request("channel_message_send", Json{{"channel_id", channelId}, {"content", content}},
                   [](const Json& reply) { return ReadChannelMessage(Field(reply, "channel_message_ack")); });
}

}  // namespace trellis::platform
