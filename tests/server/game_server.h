#pragma once

#include "platform/server/server_settings.h"

namespace trellis {

// A game server that a test can take down and bring back, at the same address and with what it held.
class GameServer {
public:
    virtual ~GameServer() = default;

    virtual platform::ServerSettings Settings() const = 0;
    // Refuses every connection until it starts again.
    virtual void Stop() = 0;
    virtual void Start() = 0;
};

}  // namespace trellis
