#pragma once
// What the Spellings window shows for the entry field's text: the ranked
// spellings of the number in it, as tallamor-cli vanity gives them with its
// defaults, each with its words and the digits to dial; or one line that says
// why there are none. Another country's number keeps its prefixes as
// tallamor-cli vanity --country does. And the entry of the main list that a spelling picks.

#include <string>
#include <string_view>
#include <vector>

#include "country_numbers.h"

namespace tallamor {
class Dictionary;
}

struct SpellingRow {
    std::string spelling;        // 1-800-FLOWERS
    std::string words;           // flowers
    std::string dial;            // 1-800-356-9377
    std::string dialledLetters;  // 1800flowers: what each dialled digit stands for
};

struct SpellingsAnswer {
    std::vector<SpellingRow> rows;  // best first
    std::string status;             // what the rows are, or why there are none
};

// The entry text as the field holds it (line breaks as CR LF), a number of
// country (as tallamor-cli --country takes it) unless it begins with + and a
// country code.
SpellingsAnswer AnswerSpellings(
    const tallamor::Dictionary& dictionary, std::string_view entryText,
    std::string_view country = "US",
    const tallamor::NumberingPlans& plans = tallamor::NumberingPlans::Installed());

// The status when the words could not be loaded: the load's own message.
SpellingsAnswer NoWords(std::string_view loadError);

// The entry of a list that Words made which row spells, at the place the
// list sorts first: the row's dialled letters, and for each digit the
// spelling kept the first letter of its key (0 and 1 stay), dashed as sample
// (any entry of the list). Empty when the row cannot be in such a list (a letter no
// key of the list has, a length the list's entries do not have).
std::string ListEntryOf(const SpellingRow& row, std::string_view sample);
