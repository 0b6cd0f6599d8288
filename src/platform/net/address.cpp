/*
 * Splits a server address into scheme, host and port with libcurl's URL parser, and
 * percent-encodes text with the same library.
 */
#include "platform/net/address.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace trellis::platform {
namespace {

// Takes over a string that curl allocated and frees it on return; null, as after a failed call,
// becomes an empty string.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, CURLU_DEFAULT_PORT);
    return Adopt(text);
}

}  // namespace

Address Address::Parse(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    const bool parsed =
        curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_DISALLOW_USER) == CURLUE_OK;
    const std::string scheme = Part(parts.get(), CURLUPART_SCHEME);
    // curl gives a missing path as "/", so an address ending in "host" or "host/" passes and one
    // ending in "host/api" does not.
    if (!parsed || (scheme != "http" && scheme != "https") || Part(parts.get(), CURLUPART_PATH) != "/") {
        throw std::invalid_argument("A server's address has the form http[s]://host[:port]");
    }
    // The port has digits even when the address names none: CURLU_DEFAULT_PORT fills in 80 or 443.
    return {scheme, Part(parts.get(), CURLUPART_HOST), std::stoi(Part(parts.get(), CURLUPART_PORT))};
}

std::string PercentEncode(std::string_view text) {
    return text.empty() ? "" : Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace trellis::platform
