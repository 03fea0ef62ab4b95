#pragma once
// The number a spellings search reads from what a user wrote, or why there
// is none: the checks every front end makes before FindSpellings, in one
// order. Each front end reports a refusal its own way.

#include <string>
#include <string_view>

namespace tallamor {

struct SpellingsNumber {
    enum class Verdict {
        Ok,       // number holds the text FindSpellings takes
        Nothing,  // nothing, or dashes only, was written
        Refused,  // not a number as people write one, or too long: see refusal
    };
    Verdict verdict = Verdict::Nothing;
    std::string number;
    std::string refusal;  // one line for the user
};

SpellingsNumber ReadSpellingsNumber(std::string_view written);

}  // namespace tallamor
