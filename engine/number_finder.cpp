#include "number_finder.h"

#include "ascii_case.h"
#include "keypad_tables.h"

namespace tallamor {

std::string FindNumber(std::string text, Keypad keypad) {
    const auto& rows = DigitLookups(keypad);
    ToLowerAscii(text);
    std::ptrdiff_t dashPosition = kNoPosition;
    std::string digits;
    digits.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-') {
            dashPosition = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].find(c) != std::string_view::npos) {
                digits.push_back(static_cast<char>('0' + row));
                break;
            }
        }
    }
    if (dashPosition != kNoPosition) digits = InsertDash(digits, dashPosition);
    return digits;
}

}  // namespace tallamor
