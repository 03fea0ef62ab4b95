#pragma once
// The key of every letter on one keypad, for turning words into the digits
// that dial them. The engine's tables decide; this only makes the lookup fast.

#include <array>

#include "keypad_tables.h"

namespace tallamor {

class KeyMap {
  public:
    explicit KeyMap(Keypad keypad);

    Keypad keypad() const { return keypad_; }

    // The digit ('2' to '9') of a lower-case letter, or '\0' for a letter
    // without a key (q and z on the classic keypad) and any other character.
    char DigitOf(char lowerLetter) const {
        const unsigned index = static_cast<unsigned char>(lowerLetter) - 'a';
        return index < digits_.size() ? digits_[index] : '\0';
    }

  private:
    Keypad keypad_;
    std::array<char, 26> digits_{};
};

}  // namespace tallamor
