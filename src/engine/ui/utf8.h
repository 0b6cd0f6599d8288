#pragma once

#include <string>
#include <string_view>

namespace trellis {

// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The number of characters, not of bytes.
int Utf8Length(std::string_view text);

}  // namespace trellis
