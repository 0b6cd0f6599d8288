/*
 * Converts between bytes and base64 with OpenSSL's block functions, and does the sizing and
 * padding that those leave to the caller.
 */
#include "platform/net/base64.h"

#include <algorithm>

#include <openssl/evp.h>

namespace trellis::platform {
namespace {

const unsigned char* In(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Out(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string text) {
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    text.erase(text.find_last_not_of('=') + 1);
    // Counted while the padding is off: "QUI" gives 3 * 3 / 4 = 2 bytes. EVP_DecodeBlock turns
    // padding into zero bytes and would report 3, hence the cut below.
    const std::size_t length = text.size() * 3 / 4;
    text.resize((text.size() + 3) / 4 * 4, '=');

    std::string bytes(text.size(), '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace trellis::platform
