#include "words_limit.h"

#include <algorithm>

#include "keypad_engine.h"

std::string TooManyWordsMessage(std::size_t letterDigits) {
    return "This number gives " + tallamor::ReadableWordCount(letterDigits) + " words; at most " +
           tallamor::ReadableWordCount(kMaxLetterDigits) + " words (" +
           std::to_string(kMaxLetterDigits) + " digits from 2 to 9) can be listed.";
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
