#pragma once

namespace trellis {

// Keys of stored settings.
struct GameConstants {
    static constexpr const char* AuthTokenKey = "nakama.authToken";
    static constexpr const char* RefreshTokenKey = "nakama.refreshToken";
    // The name that the server last accepted.
    static constexpr const char* UsernameKey = "username";
    // The best score of each game that the board may not hold yet, as a JSON object by game id.
    static constexpr const char* UnsentBestKey = "nakama.unsentBest";
};

}  // namespace trellis
