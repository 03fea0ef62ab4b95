#include "words_limit.h"

#include "keypad_engine.h"

std::string TooManyWordsMessage(std::size_t letterDigits) {
    // The exact count while it is short enough to read; a power beyond that.
    constexpr std::size_t kExactUpTo = 40;
    const std::string count = letterDigits <= kExactUpTo
                                  ? tallamor::CountWords(std::string(letterDigits, '2'))
                                  : "3^" + std::to_string(letterDigits);
    return "This number gives " + count + " words; at most " + kMaxListedWords +
           " words (15 digits from 2 to 9) can be listed.";
}
