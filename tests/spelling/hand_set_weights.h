#pragma once
// The rules of a spelling's value as first set by hand (kHandSetWeights):
// the tests of each rule pin its effect there, on the small fixture lists,
// where the weights fitted to real numbers would move it by a margin that
// means nothing for a list of a few words. The fitted weights are tested on
// the installed words (tests/cli) and measured by bench/vanity-eval.

#include "spellings.h"

namespace tallamor {

inline SpellingOptions HandSet(SpellingOptions options = {}) {
    options.weights = kHandSetWeights;
    return options;
}

}  // namespace tallamor
