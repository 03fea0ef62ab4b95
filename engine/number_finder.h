#pragma once
// Number finding: the keypad digits that dial a word. Characters with no key
// are dropped; the text's last dash comes back by the dash rule.

#include <string>
#include <string_view>

#include "keypad_tables.h"

namespace tallamor {

// Positions count characters (see text_positions.h).
std::string FindNumber(std::string text, Keypad keypad = Keypad::Classic);

// The digit whose key carries c (lower case), or 0 when no key does.
char KeyOf(char c, Keypad keypad = Keypad::Classic);

}  // namespace tallamor
