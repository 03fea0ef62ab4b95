#include "words_limit.h"

#include <algorithm>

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

std::optional<std::string> WordsRefusal(std::string_view numberText) {
    const std::size_t letterDigits = tallamor::CountLetterDigits(numberText);
    if (letterDigits > kMaxLetterDigits) return TooManyWordsMessage(letterDigits);

    std::size_t words = 1;
    for (std::size_t i = 0; i < letterDigits; ++i) words *= 3;
    std::size_t maxWords = 1;
    for (std::size_t i = 0; i < kMaxLetterDigits; ++i) maxWords *= 3;
    const std::size_t digits = numberText.size() - static_cast<std::size_t>(std::count(
                                                       numberText.begin(), numberText.end(), '-'));
    if (digits > 2 * kMaxLetterDigits * (maxWords / words))
        return "This number has too many digits to list its words.";
    return std::nullopt;
}
