#pragma once
// A spelling as people read it: each word in capitals as its language writes
// it (1-800-STRAßE, CAFÉ-25), or without marks for plain ASCII
// (1-800-STRASSE, CAFE-25). The search spells words with their keypad
// letters; only the shown text differs.

#include <string>

#include "dictionary.h"
#include "spellings.h"

namespace tallamor {

std::string ShownSpellingText(const Dictionary& dictionary, const Spelling& spelling, bool ascii);

}  // namespace tallamor
