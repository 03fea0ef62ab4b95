#include "spelling_rows.h"

#include <algorithm>

#include "ascii_case.h"
#include "keypad_tables.h"
#include "shown_spelling.h"
#include "spellings.h"
#include "spellings_number.h"

using namespace tallamor;

SpellingsAnswer AnswerSpellings(const Dictionary& dictionary, std::string_view entryText) {
    const SpellingsNumber read = ReadSpellingsNumber(entryText);
    switch (read.verdict) {
        case SpellingsNumber::Verdict::Nothing:
            return {{}, "Type a number in the entry field to see the words it spells."};
        case SpellingsNumber::Verdict::Refused:
            return {{}, read.refusal};
        case SpellingsNumber::Verdict::Ok:
            break;
    }
    SpellingsAnswer answer;
    for (const Spelling& spelling : FindSpellings(dictionary, read.number, SpellingOptions{})) {
        if (spelling.words.empty()) continue;  // the number itself: no spelling to show
        std::string words;
        for (const PlacedWord& word : spelling.words) {
            if (!words.empty()) words += ", ";
            words += dictionary.Shown(word.word);
        }
        answer.rows.push_back({ShownSpellingText(dictionary, spelling, false), std::move(words),
                               read.number, spelling.extra});
    }
    answer.status = answer.rows.empty() ? "No words in " + read.number + "."
                                        : "Spellings of " + read.number + ", best first:";
    return answer;
}

SpellingsAnswer NoWords(std::string_view loadError) {
    return {{}, std::string(loadError)};
}

std::string ListEntryOf(const SpellingRow& row, std::string_view sample) {
    std::string letters = row.spelling.substr(0, row.spelling.size() - row.extra);
    std::erase(letters, '-');
    std::string undashed(sample);
    std::erase(undashed, '-');
    if (letters.size() != undashed.size()) return {};
    for (char& c : letters) {
        if (c >= '2' && c <= '9') {
            c = LetterGroupTable[static_cast<std::size_t>(c - '0')].front();
        } else if (c != '0' && c != '1') {
            c = ToLowerAscii(c);
            const auto& groups = LetterGroupTable;
            const bool onKey = std::any_of(groups.begin() + 2, groups.end(), [c](auto group) {
                return group.find(c) != std::string_view::npos;
            });
            if (!onKey) return {};
        }
    }
    const std::size_t dash = sample.find('-');
    if (dash != std::string_view::npos) letters.insert(dash, 1, '-');
    return letters;
}
