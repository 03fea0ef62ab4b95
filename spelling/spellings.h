#pragma once
// Vanity spellings: the ways a number spells dictionary words, best first.
//
// Each letter digit (2 to 9) either lies in a dictionary word or stays a
// digit; 0, 1 and dashes always stay. A word never spans a 0 or a 1, but it
// does span an entered dash. The last word may run past the number by up to
// kMaxExtraLetters letters when at least kMinDigitsBeforeExtra of its digits
// lie in it (1-800-PLUMBING for 1-800-758-6246): callers dial the digits
// alone. A North American number (10 digits, or 11 that begin with 1) keeps
// its leading 1 and area code as digits unless whole is set; another
// country's number the digits its options keep. Ranking and
// score: spelling_value.h; display: shown_spelling.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "fitted_value_weights.h"
#include "spelling.h"

namespace tallamor {

// Bounds of one search: its memory grows with digits x limit.
inline constexpr std::size_t kMaxSpellingDigits = 1000;
inline constexpr std::size_t kMaxSpellingLimit = 1000;

// Whether a search whose words have at least minLength letters takes
// one-letter words too, where the word after them makes a common phrase with
// them (A CHILD, I CAN): at the default of two, which a single letter alone
// never reaches.
inline bool OneLetterPhrases(std::size_t minLength) {
    return minLength == 2;
}

struct SpellingOptions {
    std::size_t limit = 20;
    std::size_t minLength = 2;  // shorter words do not count
    bool whole = false;         // words may cover the digits a number keeps too
    // What a spelling's features are worth (spelling_value.h).
    ValueWeights weights = kFittedWeights;
};

// The leading digits of a number's digits that words may not cover: none
// when whole, else the digits it keeps, or by North America's rule its
// leading 1 and area code.
std::size_t FixedDigits(std::string_view digits, std::optional<std::size_t> kept, bool whole);

// True for 10 digits, or 11 that begin with 1.
bool IsNorthAmerican(std::string_view digits);

// Whether a number is local: one whose exchange is given by where it is, so
// that its holder chose at most its last four digits. By North America's rule
// (kept: none), a number of an area code that is not an easily recognised one
// (800, 888, 900, 500: its last two digits alike), which are handed out whole
// (toll-free, premium, personal); another country's numbers are taken as
// chosen whole.
bool IsLocalNumber(std::string_view digits, std::optional<std::size_t> kept);

// The best spellings of number, best first. Its text must pass
// CheckNumberText with at most kMaxSpellingDigits digits, and the limit be at
// most kMaxSpellingLimit; otherwise std::invalid_argument.
std::vector<Spelling> FindSpellings(const Dictionary& dictionary, NumberToSpell number,
                                    const SpellingOptions& options);

}  // namespace tallamor
