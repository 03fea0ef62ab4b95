#include "best_spelling.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "number_check.h"
#include "shown_spelling.h"
#include "spelling_parts.h"
#include "spelling_value.h"

namespace tallamor {

namespace {

// The two words side by side of a path that a listed pair may join, as
// JoinedWordsParts counts them: both listed, the second of more than one
// letter, the first a word that begins some pair.
std::int64_t PossiblePairs(const Dictionary& dictionary, std::string_view numberText,
                           const std::vector<SpelledWord>& words) {
    std::int64_t pairs = 0;
    for (std::size_t w = 1; w < words.size(); ++w) {
        const SpelledWord& left = words[w - 1];
        const SpelledWord& right = words[w];
        if (left.id && right.id && right.letters.size() > 1 && Adjacent(numberText, left, right) &&
            dictionary.BeginsAPair(*left.id))
            ++pairs;
    }
    return pairs;
}

bool Before(const Spelling& a, const Spelling& b) {
    if (a.value != b.value) return a.value > b.value;
    return a.text < b.text;
}

}  // namespace

BestSpellings::BestSpellings(const Dictionary& dictionary, const SpellingOptions& options)
    : dictionary_(dictionary), options_(options) {
    options_.limit = 1;
}

// Dynamic programming from the last cell back over the words of number_ and
// words_, valued as the ranked search values paths (spelling_value.h), with
// every two words side by side worth the most a pair can add (nothing after
// a word that begins no pair): fromCell_[c]
// is the most a completion from cell c is worth after a run or at the start,
// fromWord_[c] the most one that begins with a word at cell c.
std::int64_t BestSpellings::MostValue(std::size_t fixed) const {
    const std::size_t n = number_.cells.size();
    const std::int64_t mostPairValue = MostPairValue(options_.weights);
    const std::int64_t runAfterWord = RunValue(options_.weights, true);
    constexpr std::int64_t kNoWord = std::numeric_limits<std::int64_t>::min() / 4;
    fromCell_.assign(n + 1, 0);
    fromWord_.assign(n + 1, kNoWord);
    std::size_t w = words_.size();
    for (std::size_t c = n; c-- > fixed;) {
        while (w > 0 && words_[w - 1].first == c) {
            const CellWord& word = words_[--w];
            const std::size_t end = word.first + word.length;
            // A run after a word costs; a word after it may make a pair.
            const std::int64_t pairValue = dictionary_.BeginsAPair(word.word) ? mostPairValue : 0;
            const std::int64_t after =
                end == n ? 0
                         : std::max(fromCell_[end + 1] + runAfterWord, fromWord_[end] + pairValue);
            fromWord_[c] =
                std::max(fromWord_[c], WordValue(options_.weights, dictionary_, word.word,
                                                 word.length, word.extra, end == n) +
                                           after);
        }
        fromCell_[c] = std::max(fromCell_[c + 1], fromWord_[c]);  // a run is free after a run
    }
    return fromCell_[fixed];
}

std::optional<Spelling> BestSpellings::Best(NumberToSpell number, int minScore) {
    const std::string_view numberText = number.text;
    if (CheckNumberText(numberText) != NumberTextVerdict::Ok) {
        throw std::invalid_argument("BestSpellings: not a number text");
    }
    CellsOf(numberText, number_);
    const std::string& digits = number_.digits;
    if (digits.size() > kMaxSpellingDigits) {
        throw std::invalid_argument("BestSpellings: too many digits");
    }
    const std::size_t fixed = FixedDigits(digits, number.kept, options_.whole);
    words_.clear();
    AddSpellingWords(dictionary_, digits, fixed, options_.minLength, words_);
    const std::size_t coverable = digits.size() - fixed;
    const PathNumber pathNumber(numberText, fixed, IsLocalNumber(digits, number.kept));
    // What the whole path may add besides its pairs.
    const std::int64_t mostBesidesPairs =
        MostKeptDigitsValue(options_.weights, pathNumber) + MostWeakestWordValue(options_.weights);
    if (minScore > 0 &&
        SpellingScore(options_.weights, MostValue(fixed) + mostBesidesPairs, coverable) < minScore)
        return std::nullopt;

    // Pairs add at most this to a path for each two words side by side.
    const std::int64_t mostPairValue = MostPairValue(options_.weights);
    std::optional<Spelling> best;
    // Whether the search returned fewer paths than the pool: every path seen.
    const auto search = [&](const std::vector<CellWord>& words, std::size_t pool) {
        const std::size_t found =
            BestPaths(dictionary_, numberText, number_.cells, words, pool, RankBy::Memorable,
                      options_.weights, PathTexts::Left, paths_);
        for (std::size_t p = 0; p < found; ++p) {
            Spelling& path = paths_[p];
            // A path that cannot reach the best so far even with every pair:
            // first by the most the whole can add, then by what its own
            // digits and words add.
            const std::int64_t withPairs =
                path.value + PossiblePairs(dictionary_, numberText, path.words) * mostPairValue;
            if (best && withPairs + mostBesidesPairs < best->value) continue;
            const ValueParts besidesPairs = BesidesPairsParts(dictionary_, pathNumber, path.words);
            if (best && withPairs + ValueOf(options_.weights, besidesPairs) < best->value) continue;
            const std::optional<std::int64_t> joined =
                WholePathValue(options_.weights, dictionary_, numberText, path.words, besidesPairs,
                               OneLetterPhrases(options_.minLength));
            if (!joined) continue;
            Spelling spelling = Finished(options_.weights, std::move(path), *joined, coverable);
            if (best && spelling.value < best->value) continue;
            // Only a path that may win needs its text: the tie-break, and what
            // is shown.
            spelling.text = ShownSpelling(dictionary_, numberText, spelling, LetterForm::Keypad);
            if (!best || Before(spelling, *best)) best = std::move(spelling);
        }
        return found < pool;
    };
    // As FindSpellings: without one-letter words, then larger pools, while
    // every path was dropped; at worst the digits as they stand.
    SearchGrowingPools(dictionary_, number_, numberText, words_, fixed, 1, search,
                       [&] { return best.has_value(); });
    if (!best) search({}, 1);
    if (best && best->score < minScore) return std::nullopt;
    return best;
}

}  // namespace tallamor
