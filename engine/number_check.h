#pragma once
// The check a number text passes before words are generated from it, shared by
// every front end: each maps the verdict to its own way of reporting.

#include <string_view>

namespace tallamor {

enum class NumberTextVerdict {
    Ok,
    Empty,       // nothing entered
    NotANumber,  // a character other than a digit or a dash
    DashesOnly,  // no digit at all: no word to list
};

NumberTextVerdict CheckNumberText(std::string_view text);

// What the user is told for a verdict other than Ok.
std::string_view NumberTextMessage(NumberTextVerdict verdict);

}  // namespace tallamor
