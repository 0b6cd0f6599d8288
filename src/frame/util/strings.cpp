/*
 * Cuts text at a separator and trims its ends.
 */
#include "frame/util/strings.h"

namespace trellis {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when it is empty: "a,b," gives "a", "b" and
    // "".
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    // For "  ab " this is 3 - 2 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

}  // namespace trellis
