#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace trellis {

// The digits in which the player reads numbers. Every number that is shown, on the interface or in the
// scene, is written through Numeral or WithShownDigits, so that it follows the language.
enum class Digits { Latin, Persian };

// Who decides the digits: the language, once it is known. Latin until then.
void SetDigitsSource(std::function<Digits()> source);
Digits ShownDigits();

// `value` in the shown digits.
std::string Numeral(long long value);
// `text` with the digits of every number that is not part of a Latin word in the shown digits, such as
// "+5", "12/40" or "1:05".
std::string WithShownDigits(std::string_view text);

// The same in place, always to Persian digits.
void UsePersianDigits(std::u32string& text);

}  // namespace trellis
