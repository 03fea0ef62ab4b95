#pragma once
// The fixed data of the telephone keypad and the dash rule shared by word
// generation and number finding.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tallamor {

// Positions count characters from 0; this stands for "no position".
inline constexpr std::ptrdiff_t kNoPosition = -1;

// Row d: the characters digit d can stand for in a generated word.
inline constexpr std::array<std::string_view, 10> LetterGroupTable = {
    "0", "1", "abc", "def", "ghi", "jkl", "mno", "prs", "tuv", "wxy"};

// Row d: the digit itself, then its letters. Scanned in row order by FindNumber.
inline constexpr std::array<std::string_view, 10> DigitLookupTable = {
    "0", "1", "2abc", "3def", "4ghi", "5jkl", "6mno", "7prs", "8tuv", "9wxy"};

// The modern keypad (ITU-T E.161): as the classic one, with q on 7 and z on 9.
// Only tallamor-cli and the vanity spellings offer it; the dialog keeps the classic one.
enum class Keypad { Classic, Modern };

inline constexpr std::array<std::string_view, 10> ModernLetterGroupTable = {
    "0", "1", "abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};

inline constexpr std::array<std::string_view, 10> ModernDigitLookupTable = {
    "0", "1", "2abc", "3def", "4ghi", "5jkl", "6mno", "7pqrs", "8tuv", "9wxyz"};

inline constexpr const std::array<std::string_view, 10>& LetterGroups(Keypad keypad) {
    return keypad == Keypad::Modern ? ModernLetterGroupTable : LetterGroupTable;
}

inline constexpr const std::array<std::string_view, 10>& DigitLookups(Keypad keypad) {
    return keypad == Keypad::Modern ? ModernDigitLookupTable : DigitLookupTable;
}

// The digits that carry letters; 0 and 1 stand for themselves.
inline constexpr bool IsLetterDigit(char c) {
    return c >= '2' && c <= '9';
}

// Word generation accepts a text only if every character is one of these.
inline constexpr std::string_view AcceptedCharacters = "0123456789-";

// Returns word with one dash inserted in front of index position; a position
// past the end appends the dash. The result is always one character longer.
std::string InsertDash(std::string_view word, std::ptrdiff_t position);

}  // namespace tallamor
