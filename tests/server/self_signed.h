#pragma once

#include <thread>

#include "platform/net/address.h"

namespace trellis::loopback {

// A TLS server on the loopback interface whose certificate nobody vouches for. It answers each of the
// first `connections` with its certificate, and nothing more.
class SelfSignedServer {
public:
    explicit SelfSignedServer(int connections);
    ~SelfSignedServer();

    // "https://127.0.0.1:port".
    platform::Address Address() const;

private:
    int socket_;
    int port_;
    std::thread acceptor_;
};

}  // namespace trellis::loopback
