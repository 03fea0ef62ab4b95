#pragma once
// A spelling's value as data: the features it is described by, each a sum
// over its pieces, and the weights that value them. The weights in use are
// fitted to real advertised numbers (fitted_value_weights.h, made by
// bench/vanity-eval/fit-weights); spelling_value.h says what each feature
// counts and where it is worked out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallamor {

// Values are in millionths of a unit, so sums are exact and ties are real.
inline constexpr std::int64_t kValueUnit = 1'000'000;

enum class ValueFeature : std::size_t {
    Commonness,           // each word's q * d^2: its weight q, the digits d it covers
    Squares,              // each word's d^2
    Letters,              // each word's d
    Words,                // each word
    WordCommonness,       // each word's q
    EndingWords,          // a word that ends the number
    TwoLetterWords,       // words of two letters
    Pieces,               // words, and runs of digits after a word
    ExtraLetters,         // letters past the number's end
    LongerWords,          // words that run past the number's end
    OneLetterWords,       // words of one letter (in a phrase: A CHILD)
    AbbreviationSquares,  // d^2 of each abbreviation (USA, TV)
    NameSquares,          // d^2 of each name (Boston, Nike)
    BrandSquares,         // d^2 of each brand (Walgreens)
    OwnSquares,           // d^2 of each of the user's own words
    Pairs,                // two words side by side people say together, 1 to 2 each
    KeptExchange,         // digits kept before one word that ends the number
    MemorableGroups,      // written groups kept whole that are easy to remember
    WeakestWord,          // 1 - the least common word's q: a spelling reads as its weakest word
    LocalExchange,        // letters over a local number's digits before its last four
    Count
};
inline constexpr std::size_t kValueFeatures = static_cast<std::size_t>(ValueFeature::Count);

// The names the fit and the generated weights use, in feature order.
inline constexpr std::array<std::string_view, kValueFeatures> kValueFeatureNames = {
    "commonness",      "squares",          "letters",          "words",
    "word_commonness", "ending_words",     "two_letter_words", "pieces",
    "extra_letters",   "longer_words",     "one_letter_words", "abbreviation_squares",
    "name_squares",    "brand_squares",    "own_squares",      "pairs",
    "kept_exchange",   "memorable_groups", "weakest_word",     "local_exchange",
};

// How much of each feature something has.
struct ValueParts {
    std::array<double, kValueFeatures> of{};

    double& operator[](ValueFeature f) { return of[static_cast<std::size_t>(f)]; }
    double operator[](ValueFeature f) const { return of[static_cast<std::size_t>(f)]; }
    ValueParts& operator+=(const ValueParts& other) {
        for (std::size_t i = 0; i < kValueFeatures; ++i) of[i] += other.of[i];
        return *this;
    }
};

// What one of each feature is worth, in units.
struct ValueWeights {
    std::array<double, kValueFeatures> of{};

    constexpr double operator[](ValueFeature f) const { return of[static_cast<std::size_t>(f)]; }
};

// Units in millionths, rounded half away from zero (inline: a search rounds
// the value of every word it sees).
inline std::int64_t Millionths(double units) {
    const double millionths = units * double(kValueUnit);
    return static_cast<std::int64_t>(millionths < 0 ? millionths - 0.5 : millionths + 0.5);
}

// The value of parts, in millionths.
inline std::int64_t ValueOf(const ValueWeights& weights, const ValueParts& parts) {
    double sum = 0;
    for (std::size_t i = 0; i < kValueFeatures; ++i) sum += weights.of[i] * parts.of[i];
    return Millionths(sum);
}

// The weights as they were first set by hand: a word q * d^2, each piece
// after the first run 3, each letter past the end 1, a pair 3 to 6, the kept
// exchange 5, a memorable group 3; and the user's own words 2 d^2 more, so
// that they come first: a rule, not a finding, which the fit keeps. The fit starts from the
// spellings these rank first, so that it is reproducible.
inline constexpr ValueWeights kHandSetWeights = {{
    1.0,   // commonness
    0.0,   // squares
    0.0,   // letters
    0.0,   // words
    0.0,   // word_commonness
    0.0,   // ending_words
    0.0,   // two_letter_words
    -3.0,  // pieces
    -1.0,  // extra_letters
    0.0,   // longer_words
    0.0,   // one_letter_words
    0.0,   // abbreviation_squares
    0.0,   // name_squares
    0.0,   // brand_squares
    2.0,   // own_squares
    3.0,   // pairs
    5.0,   // kept_exchange
    3.0,   // memorable_groups
    0.0,   // weakest_word
    0.0,   // local_exchange
}};

}  // namespace tallamor
