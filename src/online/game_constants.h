#pragma once

namespace trellis {

// Keys of stored settings.
struct GameConstants {
    static constexpr const char* AuthTokenKey = "nakama.authToken";
    static constexpr const char* RefreshTokenKey = "nakama.refreshToken";
    // The name that the server last accepted.
    static constexpr const char* UsernameKey = "username";
};

}  // namespace trellis
