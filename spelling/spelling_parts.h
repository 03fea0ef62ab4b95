#pragma once
// The parts of the spellings search (spellings.cpp) that the search for one
// best spelling (best_spelling.cpp) shares, so that both rank alike.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "ranked_paths.h"
#include "value_features.h"

namespace tallamor {

// A number text (digits and dashes) as the searches see it: each digit a
// cell, where it stands in the text, and the digits alone.
struct NumberCells {
    std::vector<Cell> cells;
    std::string digits;
};
NumberCells CellsOf(std::string_view numberText);
void CellsOf(std::string_view numberText, NumberCells& into);  // reusing into's room

// The words that may cover digits from cell fixed on: never over a 0 or a 1,
// never shorter than minLength (at 2, one-letter words too where a word after
// them makes a common phrase with them); sorted by their first cell.
void AddSpellingWords(const Dictionary& dictionary, std::string_view digits, std::size_t fixed,
                      std::size_t minLength, std::vector<CellWord>& words);

// The words without the one-letter ones: a search again when the paths with
// them were dropped (JoinedWordsValue).
std::vector<CellWord> WithoutOneLetterWords(const Dictionary& dictionary,
                                            std::vector<CellWord> words);

// The pools of paths a search ranks in turn before it drops those that
// JoinedWordsValue keeps out: the first a little larger than the spellings
// asked for, each next four times larger, up to the larger of the first and
// kLargestPool. A search goes on to the next only while too few of its paths
// were kept and the last filled its pool (one that did not has seen every
// path), so that no number is ever left without a spelling: at worst its
// digits as they stand, which no word can spoil.
inline constexpr std::size_t kLargestPool = 1024;
// The first pool: a little larger than the spellings asked for, and never
// smaller than the default list's (20 spellings), so that the best of a list
// (rank, find) is the first that vanity and the Spellings window show.
inline constexpr std::size_t kFirstPoolAtLeast = 2 * 20 + 30;
inline std::size_t FirstPool(std::size_t limit) {
    return std::max(2 * limit + 30, kFirstPoolAtLeast);
}

// One search of a pool: ranks the best `pool` paths over the words given and
// keeps those it may; true when it returned fewer paths than the pool (every
// path seen).
using PoolSearch = std::function<bool(const std::vector<CellWord>& words, std::size_t pool)>;

// Runs search over the pools for limit spellings, each with words and then
// without one-letter words, until enough() or every path was seen; then over
// the spellings whose kept digits add (KeptDigitsValue), which the pools,
// ranked by their pieces alone, may not hold: the words that end the number
// after kept digits (KeptRunWords), and the words that keep every memorable
// group whole (OutsideMemorableGroups). The caller's last resort is a search
// of no words: the digits as they stand.
void SearchGrowingPools(const Dictionary& dictionary, const NumberCells& number,
                        std::string_view numberText, const std::vector<CellWord>& words,
                        std::size_t fixed, std::size_t limit, const PoolSearch& search,
                        const std::function<bool()>& enough);

// A written group of digits (between the number text's dashes) past the
// fixed digits that is memorable (MemorableDigits): its text [start, end),
// and the cell of its first digit.
struct DigitGroup {
    std::size_t start;
    std::size_t end;
    std::size_t firstCell;
};
std::vector<DigitGroup> MemorableGroups(std::string_view numberText, std::size_t fixed);

// The words that leave every memorable written group past the fixed digits
// whole (MemorableDigits); all of them when there is no such group.
std::vector<CellWord> OutsideMemorableGroups(const std::vector<CellWord>& words,
                                             std::string_view numberText, std::size_t fixed);

// The words of a kept run's spelling (KeptDigitsParts): those that end the
// number, over kMinKeptWordDigits digits or more, with kMinKeptRun digits or
// more past the fixed ones before them.
std::vector<CellWord> KeptRunWords(const std::vector<CellWord>& words, std::size_t cellCount,
                                   std::size_t fixed);

// The words a searcher asked for, by their index in a spelling's words:
// shown as asked, whatever they join into or however short they are.
struct AskedWords {
    std::size_t first = 0;
    std::size_t last = 0;  // past the last
    bool Holds(std::size_t w) const { return w >= first && w < last; }
};

// What the words next to each other add: the strength of the pairs people
// say together (PairStrength); nullopt when their letters show an excluded
// word across a join (SHI-TAKE), or, with oneLetterWordsInPairsOnly, when a
// one-letter word does not begin a phrase as common as A CHILD: alone, a
// single letter is no word to a reader. A pair that ends in one (UP A) adds
// nothing: it is no phrase of its own.
std::optional<ValueParts> JoinedWordsParts(const Dictionary& dictionary,
                                           std::string_view numberText,
                                           const std::vector<SpelledWord>& words,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked = {});

// The digits a local number's holder chose (IsLocalNumber): its last four.
inline constexpr std::size_t kLocalChosenDigits = 4;

// Where the last `count` digits of a number text begin; 0 when it has no more.
std::size_t LastDigitsStart(std::string_view numberText, std::size_t count);

// A number as the values of whole paths read it: its text, the leading
// digits words may not cover, its memorable written groups, and where the
// digits its holder chose begin, found once for all its paths.
struct PathNumber {
    PathNumber(std::string_view numberText, std::size_t fixedDigits, bool local)
        : text(numberText),
          fixed(fixedDigits),
          memorable(MemorableGroups(numberText, fixedDigits)),
          chosenStart(local ? LastDigitsStart(numberText, kLocalChosenDigits) : 0) {}
    std::string_view text;  // viewed: it must outlive this
    std::size_t fixed;
    std::vector<DigitGroup> memorable;
    std::size_t chosenStart;  // in text: a local number's last four digits, else 0
};

// The digits a path keeps past the first fixed ones that read well
// (kMinKeptRun, MemorableDigits): the runs before, between and after its
// words; and its letters over the digits a local number's holder did not
// choose (its exchange), which real numbers seldom spell.
ValueParts KeptDigitsParts(const PathNumber& number, const std::vector<SpelledWord>& words);
inline std::int64_t KeptDigitsValue(const ValueWeights& weights, const PathNumber& number,
                                    const std::vector<SpelledWord>& words) {
    return ValueOf(weights, KeptDigitsParts(number, words));
}
// The most KeptDigitsValue can give a path of the number: the exchange kept
// and every memorable group it has (and letters over a local exchange, were
// they a gain); never below 0.
std::int64_t MostKeptDigitsValue(const ValueWeights& weights, const PathNumber& number);

// The weakest word of a path: how far its least common word falls short of
// the commonest, 1 - q (Dictionary::Weight in units; a word no list holds
// 1), at least 0; 0 for a path of digits alone, which has no weak word.
ValueParts WeakestWordParts(const Dictionary& dictionary, const std::vector<SpelledWord>& words);
// The most WeakestWordParts can add; never below 0.
std::int64_t MostWeakestWordValue(const ValueWeights& weights);

// What a whole path adds to its pieces' values besides its pairs: its kept
// digits (KeptDigitsParts) and its weakest word (WeakestWordParts).
ValueParts BesidesPairsParts(const Dictionary& dictionary, const PathNumber& number,
                             const std::vector<SpelledWord>& words);

// What a whole path adds to its pieces' values, which the ranked search
// cannot see piece by piece: its pairs (JoinedWordsParts, nullopt when it
// must be kept out) and the rest (BesidesPairsParts).
std::optional<std::int64_t> WholePathValue(const ValueWeights& weights,
                                           const Dictionary& dictionary, const PathNumber& number,
                                           const std::vector<SpelledWord>& words,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked = {});
// The same when the rest is known already (besidesPairs).
std::optional<std::int64_t> WholePathValue(const ValueWeights& weights,
                                           const Dictionary& dictionary,
                                           std::string_view numberText,
                                           const std::vector<SpelledWord>& words,
                                           const ValueParts& besidesPairs,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked = {});

// Every feature of a found spelling of numberText: its words, its runs and
// what the whole adds, as the search valued it (so that the value of the
// parts is the spelling's value, give or take a millionth a piece). For the
// fit of the weights and its tests.
ValueParts SpellingParts(const Dictionary& dictionary, const PathNumber& number,
                         const Spelling& spelling);

// The search's path made a spelling: what the whole adds (WholePathValue)
// added and its score set; coverable: the digits words may cover.
Spelling Finished(const ValueWeights& weights, Spelling path, std::int64_t wholeValue,
                  std::size_t coverable);

}  // namespace tallamor
