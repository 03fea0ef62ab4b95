#include "spelling_rows.h"

#include <algorithm>
#include <variant>

#include "country_numbers.h"
#include "keypad_tables.h"
#include "number_check.h"
#include "shown_spelling.h"
#include "spellings.h"

using namespace tallamor;

namespace {

// The entry's number as a number of country, or the answer when there is
// none.
std::variant<CountryNumber, SpellingsAnswer> ReadEntryNumber(std::string_view entryText,
                                                             std::string_view country,
                                                             const NumberingPlans& plans) {
    if (const NumberTextVerdict verdict = CheckNumberText(entryText);
        verdict == NumberTextVerdict::Empty || verdict == NumberTextVerdict::DashesOnly) {
        return SpellingsAnswer{{}, "Type a number in the entry field to see the words it spells."};
    }
    auto read = ReadCountryNumber(entryText, country, plans);
    if (auto* error = std::get_if<CountryNumberError>(&read)) {
        return SpellingsAnswer{{}, std::move(error->message)};
    }
    return std::move(std::get<CountryNumber>(read));
}

}  // namespace

SpellingsAnswer AnswerSpellings(const Dictionary& dictionary, std::string_view entryText,
                                std::string_view country, const NumberingPlans& plans) {
    auto read = ReadEntryNumber(entryText, country, plans);
    if (auto* none = std::get_if<SpellingsAnswer>(&read)) return std::move(*none);
    const CountryNumber& number = std::get<CountryNumber>(read);
    const std::string shownNumber = ShownNumberText(number, number.text);
    SpellingsAnswer answer;
    for (const Spelling& spelling : FindSpellings(dictionary, number.ToSpell(), {})) {
        if (spelling.words.empty()) continue;  // the number itself: no spelling to show
        std::string words;
        for (const SpelledWord& word : spelling.words) {
            if (!words.empty()) words += ", ";
            words += ListedWord(dictionary, word);
        }
        answer.rows.push_back(
            {ShownNumberText(number,
                             ShownSpelling(dictionary, number.text, spelling, LetterForm::Marked)),
             std::move(words), shownNumber, DialledLetters(number.text, spelling)});
    }
    // People try numbers they do not own yet: spelled all the same.
    const std::string which = number.valid
                                  ? shownNumber
                                  : shownNumber + " (not a valid number of " + number.country + ")";
    answer.status = answer.rows.empty() ? "No words in " + which + "."
                                        : "Spellings of " + which + ", best first:";
    return answer;
}

SpellingsAnswer NoWords(std::string_view loadError) {
    return {{}, std::string(loadError)};
}

std::string ListEntryOf(const SpellingRow& row, std::string_view sample) {
    std::string letters = row.dialledLetters;
    std::string undashed(sample);
    std::erase(undashed, '-');
    if (letters.size() != undashed.size()) return {};
    for (char& c : letters) {
        if (c >= '2' && c <= '9') {
            c = LetterGroupTable[static_cast<std::size_t>(c - '0')].front();
        } else if (c != '0' && c != '1') {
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
