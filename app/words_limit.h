#pragma once
// Words lists at most 3 to the 15th words: fifteen letter digits. Larger
// lists would take gigabytes of memory and minutes to fill.

#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxLetterDigits = 15;

// The refusal for a number with more letter digits (2 to 9) than that.
std::string TooManyWordsMessage(std::size_t letterDigits);
