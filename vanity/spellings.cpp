#include "spellings.h"

#include <stdexcept>

#include "number_check.h"
#include "ranked_paths.h"
#include "spelling_value.h"

namespace tallamor {

namespace {

// The words that may cover the digits from cell first on: never a 0 or a 1,
// never shorter than minLength; those that run past the end last.
void AddWordsFrom(const Dictionary& dictionary, std::string_view digits, std::size_t first,
                  std::size_t minLength, std::vector<CellWord>& words) {
    std::size_t end = first;
    while (end < digits.size() && IsLetterDigit(digits[end])) ++end;
    const auto cell = static_cast<std::uint32_t>(first);
    for (const auto& match : dictionary.WordsOnPrefixes(digits.substr(first, end - first))) {
        if (match.length < minLength) continue;
        for (Dictionary::WordId id = match.first; id < match.last; ++id)
            words.push_back({cell, static_cast<std::uint32_t>(match.length), id});
    }
    const std::size_t inside = end - first;
    if (end < digits.size() || inside < kMinDigitsBeforeExtra) return;
    for (const Dictionary::WordId id :
         dictionary.WordsExtending(digits.substr(first), kMaxExtraLetters)) {
        const std::size_t length = dictionary.Word(id).size();
        if (length < minLength) continue;
        words.push_back({cell, static_cast<std::uint32_t>(inside), id,
                         static_cast<std::uint32_t>(length - inside)});
    }
}

}  // namespace

bool IsNorthAmerican(std::string_view digits) {
    return digits.size() == 10 || (digits.size() == 11 && digits.front() == '1');
}

std::vector<Spelling> FindSpellings(const Dictionary& dictionary, std::string_view numberText,
                                    const SpellingOptions& options) {
    if (CheckNumberText(numberText) != NumberTextVerdict::Ok) {
        throw std::invalid_argument("FindSpellings: not a number text");
    }
    std::vector<Cell> cells;
    std::string digits;
    for (std::size_t i = 0; i < numberText.size(); ++i) {
        if (numberText[i] == '-') continue;
        cells.push_back({i, numberText[i]});
        digits.push_back(numberText[i]);
    }
    if (digits.size() > kMaxSpellingDigits || options.limit > kMaxSpellingLimit) {
        throw std::invalid_argument("FindSpellings: too many digits or spellings");
    }

    // The country code 1 and the area code stay digits.
    const std::size_t fixed = !options.whole && IsNorthAmerican(digits) ? digits.size() - 7 : 0;
    std::vector<CellWord> words;
    for (std::size_t first = fixed; first < digits.size(); ++first) {
        AddWordsFrom(dictionary, digits, first, options.minLength, words);
    }

    std::vector<Spelling> spellings;
    for (RankedPath& path :
         BestPaths(dictionary, numberText, cells, words, options.limit, RankBy::Memorable)) {
        Spelling spelling;
        spelling.text = std::move(path.text);
        spelling.letters = path.letters;
        spelling.extra = path.extra;
        spelling.pieces = path.pieces;
        spelling.value = path.value;
        spelling.score = SpellingScore(path.value, digits.size() - fixed);
        spelling.words = std::move(path.words);
        spellings.push_back(std::move(spelling));
    }
    return spellings;
}

}  // namespace tallamor
