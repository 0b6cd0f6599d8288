/*
 * Writes numbers in the digits that an installed source asks for. Text is decoded, converted word
 * by word in place and encoded again, or returned as it is for Latin digits.
 */
#include "engine/ui/numerals.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace trellis {
namespace {

constexpr char32_t kPersianZero = 0x06F0;

// Created on first use, so it is ready even for a call made during static initialization.
std::function<Digits()>& Source() {
    static std::function<Digits()> source;
    return source;
}

bool IsLatinLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

}  // namespace

void SetDigitsSource(std::function<Digits()> source) {
    Source() = std::move(source);
}

Digits ShownDigits() {
    return Source() ? Source()() : Digits::Latin;
}

std::string Numeral(long long value) {
    return WithShownDigits(std::to_string(value));
}

std::string WithShownDigits(std::string_view text) {
    if (ShownDigits() == Digits::Latin) return std::string(text);
    std::u32string characters = DecodeUtf8(text);
    UsePersianDigits(characters);
    return EncodeUtf8(characters);
}

void UsePersianDigits(std::u32string& text) {
    for (auto word = text.begin(); word != text.end();) {
        // Every word after the first begins with its space, so the search starts one further on;
        // otherwise it would find that space again and never advance. In "Level2 5" the 2 stays
        // and the 5 changes.
        const auto end = std::find(word + 1, text.end(), U' ');
        if (std::none_of(word, end, IsLatinLetter)) {
            std::transform(word, end, word, [](char32_t c) -> char32_t {
                return c >= U'0' && c <= U'9' ? kPersianZero + (c - U'0') : c;
            });
        }
        word = end;
    }
}

}  // namespace trellis
