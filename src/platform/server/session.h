#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace trellis::platform {

// A login. Its tokens are secrets: they belong in no log.
struct Session {
    // Reads the rest from the auth token; nothing if that is not a token.
    static std::optional<Session> Restore(const std::string& authToken, const std::string& refreshToken);

    // Whether it will have expired so long from now, by this machine's calendar.
    bool ExpiresWithin(std::chrono::seconds span) const;

    std::string authToken;
    std::string refreshToken;
    std::string userId;
    std::string username;     // As it was when the token was issued.
    std::int64_t expiry = 0;  // Unix time.
};

}  // namespace trellis::platform
