#pragma once

#include <chrono>
#include <string>

#include "platform/net/address.h"

namespace trellis::platform {

struct ServerSettings {
    // The build's Server.json, overridden by TRELLIS_SERVER_URL and TRELLIS_SERVER_KEY. Throws when they
    // make no sense.
    static ServerSettings Load();

    Address address;
    // The server key is these two together.
    std::string key1;
    std::string key2;
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

}  // namespace trellis::platform
