#pragma once
// How memorable a spelling is, as people read a vanity number: one or two
// strong words, plain digits where no word fits, over many short fragments.
//
// A spelling's value is the weighted sum of its features (value_features.h),
// higher better, each worked out in one place:
//   a word     (WordParts) its commonness q * d^2, where q is the
//              dictionary's Weight (0.4 to 1) and d the digits it covers;
//              d^2, d, q and one; one piece; whether it ends the number;
//              its letters past the number's end (kMaxExtraLetters), and
//              whether it has any; one or two letters; d^2 again by its
//              kind (abbreviation, name, brand, the user's own);
//   a run      (RunValue) one piece, unless it comes first or follows
//              another run: the digits of a number's start (its country and
//              area code) and any next to them cost nothing;
//   two words  side by side that people say together (PairStrength);
//   kept digits (KeptDigitsParts, spelling_parts.h) the exchange kept before
//              one word (617-555-COOL), and written groups easy to remember;
//   the weakest word (WeakestWordParts) how far the least common word falls
//              short of the commonest.
// With the weights first set by hand (kHandSetWeights) a word is worth
// q * d^2 - 3 - e: long common words dominate; a two-letter word in place of
// leading digits gains at most 1, and a rare one loses to them. The weights
// in use are fitted to real numbers (kFittedWeights). Values are in
// millionths, so sums are exact and ties are real (then the display text
// decides).
//
// The score, 0 to 100, compares spellings of different numbers:
// 100 * sqrt(max(0, value) / top), rounded and at most 100, where top is the
// value of one of the commonest words over all n digits words may cover (7
// for a North American number): that word scores 100, digits alone 0 unless
// they are easy to remember.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dictionary.h"
#include "fitted_value_weights.h"
#include "value_features.h"
#include "word_kind.h"

namespace tallamor {

// A word's features. weight: Dictionary::Weight, in millionths; digits: the
// digits it covers; extra: its letters past the number's end; ends: whether
// it ends the number (always so with extra letters).
struct PlacedWord {
    std::int64_t weight;
    WordKind kind;
    std::size_t digits;
    std::size_t extra;
    bool ends;
};
// Calls add(feature, amount) for each feature the word has: the one place
// they are worked out, for its parts and, without building them, for its
// value (worked out for every word of every number a search sees).
template <typename Add>
void ForEachWordFeature(const PlacedWord& word, Add add) {
    const double d = double(word.digits);
    const double q = double(word.weight) / double(kValueUnit);
    const std::size_t letters = word.digits + word.extra;
    add(ValueFeature::Commonness, q * d * d);
    add(ValueFeature::Squares, d * d);
    add(ValueFeature::Letters, d);
    add(ValueFeature::Words, 1.0);
    add(ValueFeature::WordCommonness, q);
    if (word.ends || word.extra > 0) add(ValueFeature::EndingWords, 1.0);
    if (letters == 2) add(ValueFeature::TwoLetterWords, 1.0);
    add(ValueFeature::Pieces, 1.0);
    if (word.extra > 0) {
        add(ValueFeature::ExtraLetters, double(word.extra));
        add(ValueFeature::LongerWords, 1.0);
    }
    if (letters == 1) add(ValueFeature::OneLetterWords, 1.0);
    switch (word.kind) {
        case WordKind::Abbreviation:
            add(ValueFeature::AbbreviationSquares, d * d);
            break;
        case WordKind::Name:
            add(ValueFeature::NameSquares, d * d);
            break;
        case WordKind::Brand:
            add(ValueFeature::BrandSquares, d * d);
            break;
        case WordKind::Own:
            add(ValueFeature::OwnSquares, d * d);
            break;
        case WordKind::Word:
            break;
    }
}
inline ValueParts WordParts(const PlacedWord& word) {
    ValueParts parts;
    ForEachWordFeature(word, [&](ValueFeature f, double amount) { parts[f] += amount; });
    return parts;
}
inline std::int64_t WordValue(const ValueWeights& weights, const PlacedWord& word) {
    double units = 0;
    ForEachWordFeature(word, [&](ValueFeature f, double amount) { units += weights[f] * amount; });
    return Millionths(units);
}
inline std::int64_t WordValue(const ValueWeights& weights, const Dictionary& dictionary,
                              Dictionary::WordId id, std::size_t digits, std::size_t extra,
                              bool ends) {
    return WordValue(weights, {dictionary.Weight(id), dictionary.Kind(id), digits, extra, ends});
}

// A run of digits: a piece after a word, nothing first or after another run.
ValueParts RunParts(bool afterWord);
inline std::int64_t RunValue(const ValueWeights& weights, bool afterWord) {
    return ValueOf(weights, RunParts(afterWord));
}

// A counted word worth less is left out of spellings: plain digits read
// better than a rare fragment (1-800-53-VALUE, not 1-800-LE-VALUE). Two-letter
// words said less than about five thousand times in the counts fall under it
// (ah, ma and us stay; le goes; a two-letter abbreviation stays, as its
// use is written, not said), and a longer word only when it runs far past the
// number. Valued by the hand-set weights: which words a search
// may take does not change with the fit.
inline constexpr std::int64_t kMinWordValue = kValueUnit / 2;

// Two words next to each other that people say together (CALL ME, RED
// CROSS; count: how often, from the pairs list, listed from a few million
// on) read as one phrase: 1, up to 2 for the commonest pairs; 0 when not
// listed.
double PairStrength(std::uint64_t count);
// The most a pair can add, for bounds: never below 0.
std::int64_t MostPairValue(const ValueWeights& weights);

// Digits kept read well in two forms people choose. Three digits or more
// kept right before one word that ends the number and covers four digits or
// more (617-555-COOL, 1-800-347-WATER: the exchange kept, the word over the
// line): NXX-WORD is how such numbers are advertised.
inline constexpr std::size_t kMinKeptRun = 3;
inline constexpr std::size_t kMinKeptWordDigits = 4;
// And a group of digits as the number is written (between its dashes), kept
// whole, easy to remember in itself, of kMinMemorableRun digits or more: one
// digit repeated (222, 7777), a run up or down (1234, 4321), or a digit
// followed by zeros (5000).
inline constexpr std::size_t kMinMemorableRun = 3;
bool MemorableDigits(std::string_view run);

// value: a spelling's value; coverable: the digits words may cover.
int SpellingScore(const ValueWeights& weights, std::int64_t value, std::size_t coverable);

}  // namespace tallamor
