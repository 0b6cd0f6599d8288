#pragma once

#include "platform/server/realtime_socket.h"
#include "platform/server/wire.h"

namespace trellis::platform {

// All that the socket's thread and the main thread share: the connection's state, the requests that await
// a reply, and the events that await Dispatch.
class RealtimeSocket::Mailbox {
public:
    enum class State { Closed, Connecting, Open, Closing };
    using Delivery = std::function<void(const Handlers&)>;
    // Returns the reply's envelope, or throws why there is none.
    using Reply = std::function<const wire::Json&()>;
    using Recipient = std::function<void(const Reply&)>;

    State CurrentState() const;
    void Connecting();
    Pending<Done> Opening() const;
    // False unless it was open.
    bool BeginClosing();

    void Opened();
    // The server refused to open it, with this HTTP status.
    void Declined(int httpStatus);
    void Received(const std::string& text);
    void Closed(const std::string& reason);

    void Expect(const std::string& cid, Recipient recipient);
    void Fail(const std::string& cid, const std::string& reason);
    std::vector<Delivery> TakeEvents();

private:
    void Answer(const std::string& cid, const Reply& reply);
    void ReadEvent(const wire::Json& envelope);
    template <class Handler, class... Args>
    void Queue(Handler Handlers::*handler, Args... args);

    mutable std::recursive_mutex mutex_;
    State state_ = State::Closed;
    Promise<Done> opening_;
    int declinedStatus_ = 0;
    std::map<std::string, Recipient> requests_;
    std::vector<Delivery> events_;
};

}  // namespace trellis::platform
