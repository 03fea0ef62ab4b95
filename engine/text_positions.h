#pragma once
// Positions in entered text count characters, not bytes: a well-formed UTF-8
// sequence is one character, and every byte of anything else is one on its own.

#include <cstddef>
#include <string_view>

namespace tallamor {

// Bytes taken by the character that starts text: 1 to 4. 0 when text is
// empty or ends inside what may still become a well-formed sequence.
std::size_t CharacterLength(std::string_view text);

// CharacterLength for text known to be complete: a sequence cut short is
// one character per byte.
inline std::size_t CompleteCharacterLength(std::string_view text) {
    const std::size_t length = CharacterLength(text);
    return length == 0 && !text.empty() ? 1 : length;
}

}  // namespace tallamor
