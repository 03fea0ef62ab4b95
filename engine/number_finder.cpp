#include "number_finder.h"

#include "ascii_case.h"
#include "keypad_tables.h"
#include "text_positions.h"

namespace tallamor {

char KeyOf(char c, Keypad keypad) {
    const auto& rows = DigitLookups(keypad);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].find(c) != std::string_view::npos) return static_cast<char>('0' + row);
    }
    return 0;
}

std::string FindNumber(std::string text, Keypad keypad) {
    ToLowerAscii(text);
    std::ptrdiff_t dashPosition = kNoPosition;
    std::string digits;
    digits.reserve(text.size() + 1);
    std::ptrdiff_t position = 0;
    for (std::size_t i = 0; i < text.size(); ++position) {
        const std::size_t length = CompleteCharacterLength(std::string_view(text).substr(i));
        const char c = text[i];
        i += length;
        if (length > 1) continue;  // no key for anything beyond ASCII
        if (c == '-') {
            dashPosition = position;
        } else if (const char key = KeyOf(c, keypad)) {
            digits.push_back(key);
        }
    }
    if (dashPosition != kNoPosition) digits = InsertDash(digits, dashPosition);
    return digits;
}

}  // namespace tallamor
