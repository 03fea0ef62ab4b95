#pragma once
// The exact number of words a number text gives, for texts of any length.

#include <cstddef>
#include <string>
#include <string_view>

#include "keypad_tables.h"

namespace tallamor {

// How many digits of the text stand for three letters (2 to 9).
std::size_t CountLetterDigits(std::string_view numberText);

// The number of words GenerateWords gives for the text, in decimal: 3 to the
// power of the letter digits, 1 when every digit is 0 or 1, and 0 when the
// text has no digit at all. On the modern keypad 7 and 9 count four letters.
std::string CountWords(std::string_view numberText, Keypad keypad = Keypad::Classic);

// The number of words of a number text, for people: exact while it fits in
// 64 bits (up to 40 letter digits on the classic keypad), as powers such as
// "3^41" or "3^20*4^21" beyond that.
std::string ReadableWordCount(std::string_view numberText, Keypad keypad);

// The same for a number of this many letter digits on the classic keypad.
std::string ReadableWordCount(std::size_t letterDigits);

}  // namespace tallamor
