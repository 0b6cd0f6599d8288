/*
 * Rebuilds a login from its stored tokens by decoding the claims in the auth token's middle part,
 * and tells when it expires.
 */
#include "platform/server/session.h"

#include <ctime>

#include "platform/net/base64.h"
#include "platform/server/wire.h"

namespace trellis::platform {
namespace {

// A token goes into headers, so it may hold nothing that could end one.
bool IsTokenCharacter(unsigned char character) {
    return character > ' ' && character <= '~';
}

}  // namespace

std::optional<Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
    // Without a dot, npos + 1 wraps to 0 and the second search fails as well. For "aa.bbb.c",
    // `begin` is 3 and `end` is 6.
    const std::size_t begin = authToken.find('.') + 1;
    const std::size_t end = authToken.find('.', begin);
    if (end == std::string::npos || !std::all_of(authToken.begin(), authToken.end(), IsTokenCharacter)) {
        return std::nullopt;
    }
    try {
        const wire::Json claims =
            wire::ParseObject(DecodeBase64(authToken.substr(begin, end - begin)).value_or(""));
        return Session{authToken, refreshToken, wire::RequiredText(claims, "uid"), wire::Text(claims, "usn"),
                       wire::Number(claims, "exp")};
    } catch (const TransportError&) {
        return std::nullopt;
    }
}

bool Session::ExpiresWithin(std::chrono::seconds span) const {
    // A token without "exp" has expiry 0 and so counts as expired.
    return expiry <= std::time(nullptr) + span.count();
}

}  // namespace trellis::platform
