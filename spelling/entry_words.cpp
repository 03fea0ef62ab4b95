#include "entry_words.h"

#include <algorithm>
#include <string>

#include "ascii_case.h"
#include "fitted_value_weights.h"
#include "ranked_paths.h"

namespace tallamor {

EntrySplit SplitEntry(const Dictionary& dictionary, std::string_view entry, std::size_t minLength) {
    std::vector<Cell> cells;
    std::string letters;  // lower case, one a cell; '\0' where none
    std::string digits;   // the key of each letter; '\0' where no word may go
    std::size_t letterCount = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '-') continue;
        const char lower = ToLowerAscii(entry[i]);
        const bool isLetter = lower >= 'a' && lower <= 'z';
        letterCount += isLetter ? 1 : 0;
        cells.push_back({i, entry[i]});
        letters.push_back(isLetter ? lower : '\0');
        digits.push_back(isLetter ? dictionary.keys().DigitOf(lower) : '\0');
    }

    std::vector<CellWord> words;
    for (std::size_t first = 0; first < cells.size(); ++first) {
        if (digits[first] == '\0') continue;
        const std::size_t end = std::min(digits.find('\0', first), digits.size());
        for (const auto& match : dictionary.WordsOnPrefixes({digits.data() + first, end - first})) {
            if (match.length < minLength) continue;
            // The few words of one digit string: the one with these letters.
            const std::string_view wanted(letters.data() + first, match.length);
            for (Dictionary::WordId id = match.first; id < match.last; ++id) {
                if (dictionary.Word(id) == wanted) {
                    words.push_back({static_cast<std::uint32_t>(first),
                                     static_cast<std::uint32_t>(match.length), id});
                    break;
                }
            }
        }
    }

    EntrySplit split;
    const std::vector<Spelling> best = BestPaths(
        dictionary, entry, cells, words, 1, RankBy::Coverage, kFittedWeights, PathTexts::Built);
    if (best.empty()) return split;
    split.words = best.front().words;
    split.whollySpelled = letterCount > 0 && best.front().letters == letterCount;
    return split;
}

}  // namespace tallamor
