#include "key_map.h"

namespace tallamor {

KeyMap::KeyMap(Keypad keypad) : keypad_(keypad) {
    const auto& groups = LetterGroups(keypad);
    for (std::size_t digit = 2; digit < groups.size(); ++digit) {
        for (char letter : groups[digit]) {
            digits_[static_cast<std::size_t>(letter - 'a')] = static_cast<char>('0' + digit);
        }
    }
}

}  // namespace tallamor
