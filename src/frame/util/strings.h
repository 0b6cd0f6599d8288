#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trellis {

// Always at least one piece; empty ones are kept.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Without any of `characters` at its ends.
std::string_view Trimmed(std::string_view text, std::string_view characters = " \t\r\n\v\f");

}  // namespace trellis
