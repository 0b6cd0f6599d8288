#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trellis::platform {

// The standard alphabet, padded.
std::string EncodeBase64(std::string_view bytes);
// The standard or the URL alphabet, padded or not.
std::optional<std::string> DecodeBase64(std::string text);

}  // namespace trellis::platform
