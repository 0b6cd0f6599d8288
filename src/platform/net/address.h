#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trellis::platform {

// The most that one HTTP reply or socket message may hold.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{1} << 20;

struct Address {
    // From "http[s]://host[:port]"; throws std::invalid_argument for anything else.
    static Address Parse(const std::string& url);

    bool IsSecure() const { return scheme == "https"; }
    std::string Authority() const { return host + ':' + std::to_string(port); }
    std::string Url() const { return scheme + "://" + Authority(); }

    std::string scheme;
    std::string host;  // An IPv6 address is in brackets.
    int port = 0;
};

// For one segment of a path or one value of a query.
std::string PercentEncode(std::string_view text);

}  // namespace trellis::platform
