#pragma once
// Number finding: the keypad digits that dial a word. Characters with no key
// are dropped; the text's last dash comes back by the dash rule.

#include <string>
#include <string_view>

#include "keypad_tables.h"

namespace tallamor {

std::string FindNumber(std::string text, Keypad keypad = Keypad::Classic);

}  // namespace tallamor
