#include "listed_line.h"

#include "json_text.h"

using namespace tallamor;

void AppendListedLine(std::string& out, const Dictionary& dictionary, LetterForm form, bool json,
                      const ListedLine& listed) {
    const Spelling& spelling = listed.spelling;
    const std::string digits = DialDigits(listed.number);
    const std::string shown = ShownNumberText(
        listed.number, ShownSpelling(dictionary, listed.number.text, spelling, form));
    if (!json) {
        out += std::to_string(spelling.score);
        out += '\t';
        out += shown;
        out += '\t';
        out += digits;
        out += '\n';
        return;
    }
    out += "{\"line\": " + std::to_string(listed.line) + ", \"number\": ";
    AppendJsonString(out, listed.field);
    out += ", \"dial\": \"" + digits + "\", \"spelling\": ";
    AppendJsonString(out, shown);
    out += ", \"score\": " + std::to_string(spelling.score) + ", \"words\": [";
    for (std::size_t w = 0; w < spelling.words.size(); ++w) {
        if (w > 0) out += ", ";
        AppendJsonString(out, ListedWord(dictionary, spelling.words[w]));
    }
    out += "]}\n";
}
