#include "words_limit.h"

#include "keypad_engine.h"

std::string TooManyWordsMessage(std::size_t letterDigits) {
    return "This number gives " + tallamor::ReadableWordCount(letterDigits) + " words; at most " +
           tallamor::ReadableWordCount(kMaxLetterDigits) + " words (" +
           std::to_string(kMaxLetterDigits) + " digits from 2 to 9) can be listed.";
}
