#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/address.h"

namespace trellis::platform {

// One WebSocket connection, on a thread of its own. It answers the peer's pings, and verifies the
// certificate of a secure address. Destroying it drops the connection without waiting for the peer.
class WebSocket {
public:
    // Called on the socket's thread. `closed` comes once, also for a connection that never opened, but
    // not for one that is destroyed first. `declined`, with the HTTP status of the server's answer, comes
    // just before it when the server answered the upgrade with a refusal.
    struct Listener {
        std::function<void()> opened;
        std::function<void(const std::string& text)> received;
        std::function<void(const std::string& reason)> closed;
        std::function<void(int httpStatus)> declined;
    };

    // `target` is the path and query.
    WebSocket(const Address& address, const std::string& target, std::chrono::milliseconds connectTimeout,
              Listener listener);
    ~WebSocket();

    // These two are for an open socket, and take effect in the order of their calls.
    void Send(std::string text);
    void Close();

    class Connection;

private:
    std::unique_ptr<Connection> connection_;
};

}  // namespace trellis::platform
