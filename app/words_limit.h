#pragma once
// Words lists at most 3 to the 15th words: fifteen letter digits. Larger
// lists would take gigabytes of memory and minutes to fill. The digits 0 and
// 1 add no words but make every word longer, so the characters listed are
// bounded too: twice those of the longest list of fifteen letter digits.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxLetterDigits = 15;

// The refusal for a number with more letter digits (2 to 9) than that.
std::string TooManyWordsMessage(std::size_t letterDigits);

// Why Words must refuse a checked number text before generating anything, or
// nothing when its words can be listed.
std::optional<std::string> WordsRefusal(std::string_view numberText);
