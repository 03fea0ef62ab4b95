#pragma once
// The entries of a number that are wholly spelled: every letter string the
// number gives (one character per digit, as GenerateWords lists them, without
// the dash) whose letters all lie in dictionary words. These are exactly the
// entries SplitEntry calls wholly spelled, listed without going through the
// 3^n others: each run of letter digits between 0s and 1s is covered by
// words in every possible way, and the runs' sets are combined in order.

#include <cstddef>
#include <string_view>

#include "dictionary.h"
#include "word_list.h"

namespace tallamor {

struct WhollySpelled {
    WordList entries;      // in ascending order, lower case
    bool complete = true;  // false: there were more than the most asked for, and none are listed
};

// numberText must pass CheckNumberText (std::invalid_argument otherwise).
WhollySpelled WhollySpelledEntries(const Dictionary& dictionary, std::string_view numberText,
                                   std::size_t minLength, std::size_t maxEntries);

}  // namespace tallamor
