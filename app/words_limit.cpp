#include "words_limit.h"

#include "keypad_engine.h"

std::string TooManyWordsMessage(std::size_t letterDigits) {
    // The exact count while it is short enough to read; a power beyond that.
    constexpr std::size_t kExactUpTo = 40;
    const auto wordsOf = [](std::size_t digits) {
        return tallamor::CountWords(std::string(digits, '2'));
    };
    const std::string count =
        letterDigits <= kExactUpTo ? wordsOf(letterDigits) : "3^" + std::to_string(letterDigits);
    return "This number gives " + count + " words; at most " + wordsOf(kMaxLetterDigits) +
           " words (" + std::to_string(kMaxLetterDigits) + " digits from 2 to 9) can be listed.";
}
