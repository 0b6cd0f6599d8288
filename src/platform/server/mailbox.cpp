/*
 * Carries everything that passes from the socket's thread to the main thread. Frames come in
 * through Received: one with a cid settles the request registered by Expect, one without becomes a
 * queued delivery that TakeEvents hands over. Opened, Declined and Closed move the connection's
 * state and settle the promise behind Opening. One mutex guards all of it, recursive because
 * Opened, Closed and Expect call other locking methods while they hold it.
 */
#include "platform/server/mailbox.h"

#include <cmath>
#include <utility>

#include "platform/log.h"
#include "platform/net/base64.h"

namespace trellis::platform {
namespace {

using namespace wire;

// Between two frames. A server that sends more is flooding, and the rest is dropped.
constexpr std::size_t kMaxWaitingEvents = 1000;

MatchmakerUser ReadMatchmakerUser(const Json& user) {
    MatchmakerUser read{ReadPresence(Field(user, "presence"))};
    const Json& properties = Field(user, "numeric_properties");
    if (!properties.is_null() && !properties.is_object()) ThrowUnreadable();
    for (const auto& property : properties.items()) {
        // The server keeps these as floating-point numbers; only whole ones of the range become integers.
        const Json& value = property.value();
        if (!value.is_number()) ThrowUnreadable();
        if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
            ThrowUnreadable();
        }
        if (value.is_number_float()) {
            const double number = value.get<double>();
            constexpr double kBeyond = 0x1p63;
            // 2^63 itself is excluded, as the largest int64 is one less. NaN fails both
            // comparisons and throws too. So 3.0 is stored as 3, while 2.5 throws.
            if (!(number >= -kBeyond && number < kBeyond) || std::trunc(number) != number) ThrowUnreadable();
        }
        read.numericProperties[property.key()] = value.get<std::int64_t>();
    }
    return read;
}

MatchmakerMatched ReadMatched(const Json& event) {
    // `self` is read as a whole user, so bad properties in it reject the event although only its
    // presence is kept.
    return {Text(event, "ticket"), RequiredText(event, "token"),
            ReadMatchmakerUser(Field(event, "self")).presence, List(event, "users", ReadMatchmakerUser)};
}

MatchPresenceEvent ReadMatchPresence(const Json& event) {
    return {Text(event, "match_id"), List(event, "joins", ReadPresence), List(event, "leaves", ReadPresence)};
}

MatchState ReadMatchState(const Json& event) {
    std::optional<std::string> data = DecodeBase64(Text(event, "data"));
    if (!data) ThrowUnreadable();
    return {Text(event, "match_id"), ReadPresence(Field(event, "presence")), Number(event, "op_code"),
            std::move(*data)};
}

Notification ReadNotification(const Json& notice) {
    return {SmallNumber(notice, "code"), Text(notice, "sender_id"), Text(notice, "subject")};
}

const Json& UnlessError(const Json& envelope) {
    if (envelope.contains("error")) throw ServerError(0, Text(Field(envelope, "error"), "message"));
    return envelope;
}

}  // namespace

template <class Handler, class... Args>
void RealtimeSocket::Mailbox::Queue(Handler Handlers::*handler, Args... args) {
    // Keeps the handler's member pointer, not the handler, so the one set at the time of Dispatch
    // is called. The arguments are stored in the delivery, since the frame they came from is gone
    // by then.
    const std::lock_guard lock(mutex_);
    if (events_.size() >= kMaxWaitingEvents && state_ != State::Closed) return;
    events_.push_back([handler, ... args = std::move(args)](const Handlers& handlers) {
        if (handlers.*handler) (handlers.*handler)(args...);
    });
}

RealtimeSocket::Mailbox::State RealtimeSocket::Mailbox::CurrentState() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

void RealtimeSocket::Mailbox::Connecting() {
    const std::lock_guard lock(mutex_);
    // The new promise and the cleared status keep the last attempt's outcome, such as a 401, out
    // of this one.
    state_ = State::Connecting;
    opening_ = {};
    declinedStatus_ = 0;
}

Pending<Done> RealtimeSocket::Mailbox::Opening() const {
    const std::lock_guard lock(mutex_);
    return opening_.Result();
}

bool RealtimeSocket::Mailbox::BeginClosing() {
    const std::lock_guard lock(mutex_);
    // A socket that is still connecting gives false too, so RealtimeSocket::Close leaves that
    // attempt running.
    if (state_ != State::Open) return false;
    state_ = State::Closing;
    return true;
}

void RealtimeSocket::Mailbox::Opened() {
    const std::lock_guard lock(mutex_);
    state_ = State::Open;
    opening_.Resolve({});
    Queue(&Handlers::connected);
}

void RealtimeSocket::Mailbox::Declined(int httpStatus) {
    const std::lock_guard lock(mutex_);
    // Only notes the status. Closed has to follow, as it rejects the promise.
    declinedStatus_ = httpStatus;
}

void RealtimeSocket::Mailbox::Closed(const std::string& reason) {
    const std::lock_guard lock(mutex_);
    // The state changes before Queue is called, because Queue drops events from a full list unless
    // the state is Closed. That way `closed` is delivered even after a flood.
    const State before = std::exchange(state_, State::Closed);
    // An attempt that never opened queues no `closed`; its caller learns of it from the rejected
    // promise.
    if (before == State::Open || before == State::Closing) Queue(&Handlers::closed);
    // A refusal is the server's, as a request's would be, so that an unauthorized token can be renewed.
    if (declinedStatus_ != 0) {
        opening_.Reject(ServerError(declinedStatus_, reason));
    } else {
        opening_.Reject(TransportError(reason));
    }
    while (!requests_.empty()) Fail(std::string(requests_.begin()->first), reason);
}

void RealtimeSocket::Mailbox::Received(const std::string& text) {
    try {
        const Json envelope = ParseObject(text);
        const std::string cid = Text(envelope, "cid");
        if (cid.empty()) return ReadEvent(UnlessError(envelope));
        // The error is thrown only when the recipient calls the reply, so it rejects that
        // request's promise instead of ending in the log below.
        Answer(cid, [&]() -> const Json& { return UnlessError(envelope); });
    } catch (const std::exception& error) {
        LogWarning("Game server socket: {}", error.what());
    }
}

void RealtimeSocket::Mailbox::ReadEvent(const Json& envelope) {
    for (const auto& [kind, event] : envelope.items()) {
        if (kind == "matchmaker_matched") {
            Queue(&Handlers::matchmakerMatched, ReadMatched(event));
        } else if (kind == "match_presence_event") {
            Queue(&Handlers::matchPresence, ReadMatchPresence(event));
        } else if (kind == "match_data") {
            Queue(&Handlers::matchState, ReadMatchState(event));
        } else if (kind == "channel_message") {
            Queue(&Handlers::channelMessage, ReadChannelMessage(event));
        } else if (kind == "notifications") {
            // The whole list is read before the first is queued, so one unreadable notice drops
            // them all.
            for (const Notification& notice : List(event, "notifications", ReadNotification)) {
                Queue(&Handlers::notification, notice);
            }
        }
    }
}

void RealtimeSocket::Mailbox::Expect(const std::string& cid, Recipient recipient) {
    const std::lock_guard lock(mutex_);
    // Storing and checking under one lock leaves no gap: either Closed finds the entry and fails
    // it, or the state is already Closed here.
    requests_[cid] = std::move(recipient);
    if (state_ == State::Closed) Fail(cid, "The socket is not connected");
}

void RealtimeSocket::Mailbox::Fail(const std::string& cid, const std::string& reason) {
    Answer(cid, [&]() -> const Json& { throw TransportError(reason); });
}

void RealtimeSocket::Mailbox::Answer(const std::string& cid, const Reply& reply) {
    std::unique_lock lock(mutex_);
    // Whoever extracts the entry first settles the request, so a recipient runs once at most. A
    // reply that comes after the time-out finds nothing and is dropped.
    const auto request = requests_.extract(cid);
    lock.unlock();
    if (request) request.mapped()(reply);
}

std::vector<RealtimeSocket::Mailbox::Delivery> RealtimeSocket::Mailbox::TakeEvents() {
    const std::lock_guard lock(mutex_);
    // Taking the whole list lets handlers run without the lock; what arrives meanwhile waits for
    // the next Dispatch.
    return std::exchange(events_, {});
}

}  // namespace trellis::platform
