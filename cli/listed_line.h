#pragma once
// The line rank and find print for a listed number: its score, spelling and
// digits to dial, tab-separated; or one JSON object (JSON Lines) with the
// line number, the number as the list wrote it and the spelling's words.

#include <cstddef>
#include <string>
#include <string_view>

#include "country_numbers.h"
#include "dictionary.h"
#include "shown_spelling.h"
#include "spelling.h"

struct ListedLine {
    std::size_t line = 0;
    std::string_view field;  // the number as the list wrote it, without the blanks around it
    const tallamor::CountryNumber& number;
    const tallamor::Spelling& spelling;
};

// Appends the line, shown with dictionary's words in form, to out.
void AppendListedLine(std::string& out, const tallamor::Dictionary& dictionary,
                      tallamor::LetterForm form, bool json, const ListedLine& listed);
