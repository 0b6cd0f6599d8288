/*
 * Converts between UTF-8 and code points; decoding takes one character at a time off the front of
 * a shrinking view.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace trellis {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

// The text must not be empty. The count of leading one bits in the first byte is the length of the
// sequence: C3 A9 has two, so 3 from the lead and 0x29 from the tail make 0xE9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so it can begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > kLastCharacter ? kReplacement : character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        // The number of bytes after the lead: 0xE9 has one and becomes C3 A9.
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[tail] | character >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

int Utf8Length(std::string_view text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace trellis
