#include "spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "number_finder.h"
#include "vanity_fixture.h"

namespace tallamor {
namespace {

using testing_support::FixtureDictionary;
using testing_support::FixtureWordList;

std::vector<std::string> Texts(const std::vector<Spelling>& spellings) {
    std::vector<std::string> texts;
    for (const Spelling& s : spellings) texts.push_back(s.text);
    return texts;
}

struct SpellingCase {
    const char* name;
    std::string number;
    std::vector<std::string> best;  // the first spellings, best first
    bool all = false;               // best is every spelling there is
    SpellingOptions options = {};
    Keypad keypad = Keypad::Classic;
    int level = kDefaultLevel;
};

void PrintTo(const SpellingCase& c, std::ostream* out) {
    *out << c.number;
}

SpellingOptions Whole() {
    SpellingOptions options;
    options.whole = true;
    return options;
}

SpellingOptions MinLength(std::size_t length) {
    SpellingOptions options;
    options.minLength = length;
    return options;
}

SpellingOptions Limit(std::size_t limit) {
    SpellingOptions options;
    options.limit = limit;
    return options;
}

// The fixture (tests/vanity/scowl and its counts): of, me, now, new, call, car,
// cash, cars, bars, flowers, low, won... counted; bass (level 10), ers, lowers,
// caps, carp (35) not; balk only from level 60.
const SpellingCase kCases[] = {
    // 1. more letters in words, 2. fewer pieces, 3. commoner words (of before me).
    {"MoreLettersThenFewerPiecesThenCommonerWords",
     "2255-63",
     {"CALL-OF", "CALL-ME", "BALL-OF", "BALL-ME", "CALL-63", "BALL-63", "2255-OF", "2255-ME",
      "2255-63"},
     true},
    {"OneWordBeforeTwo",
     "3569377",
     {"FLOWERS", "FLOW-ERS", "3-LOWERS", "3-LOW-ERS", "FLOW-377", "3569-ERS", "3-LOW-377",
      "3569377"},
     true},
    {"CashBeforeBash",
     "227-4669",
     {"CASH-NOW", "BASH-NOW", "CAR-4-NOW", "CASH-669", "BASH-669", "227-4-NOW", "CAR-4669",
      "227-4669"},
     true},
    // Counted words by count, then uncounted ones by level, then alphabetical.
    {"CarsBeforeBarsThenByLevelThenAlphabetical",
     "639-2277",
     {"NEW-CARS", "NEW-BARS", "NEW-BASS", "NEW-CAPS", "NEW-CARP"}},
    {"LimitTakesTheBest", "2255-63", {"CALL-OF", "CALL-ME"}, true, Limit(2)},
    {"NoWordLeavesTheDigits", "555-0", {"555-0"}, true},

    // North American numbers keep the country and area codes as digits.
    {"AreaCodeStays", "227-356-9377", {"227-FLOWERS", "227-FLOW-ERS"}},
    {"WholeCoversTheAreaCode", "227-356-9377", {"CAR-FLOWERS", "CAR-FLOW-ERS"}, false, Whole()},
    {"CountryAndAreaCodeStay", "1-227-356-9377", {"1-227-FLOWERS"}},
    {"WholeCoversCountryAndAreaCode", "1-227-356-9377", {"1-CAR-FLOWERS"}, false, Whole()},
    {"ElevenDigitsWithout1AreCoveredWhole", "2-227-356-9377", {"2-CAR-FLOWERS"}},
    {"AreaCodeByDigitCountNotByDashes", "22-7356-9377", {"22-7-FLOWERS"}},
    {"NineDigitsAreCoveredWhole", "27-356-9377", {"27-FLOWERS"}},

    // Display: one dash where a word meets another piece; runs as entered.
    {"EnteredDashAtABoundaryIsTheDash", "1-800-356-9377", {"1-800-FLOWERS"}},
    {"DashesInsideAWordAreDropped", "2-2-5-5", {"CALL", "BALL", "2-2-5-5"}, true},
    {"DashesBesideAWordAtTheEndsAreDropped", "-2255--", {"CALL", "BALL", "-2255--"}, true},
    {"ADashGoesInWhereAWordMeetsARun", "22550063", {"CALL-00-OF", "CALL-00-ME"}},
    {"SeveralDashesAtABoundaryBecomeOne", "2255--0--63", {"CALL-0-OF"}},
    {"RunsKeepTheirDashes", "0-2255-1--", {"0-CALL-1--", "0-BALL-1--", "0-2255-1--"}, true},
    {"AWordNeverSpansAZeroOrAOne", "22505", {"22505"}, true},

    // Modern keypad: q on 7, z on 9.
    {"ClassicHasNoQ", "7849", {"7849"}, true},
    {"ModernHasQ", "7849", {"QUIZ", "7849"}, true, {}, Keypad::Modern},
    {"ModernHasZ", "966", {"WON", "ZOO", "966"}, true, {}, Keypad::Modern},
    {"ClassicHasNoZ", "966", {"WON", "966"}, true},

    // The minimum word length.
    {"TwoLettersByDefault", "2063", {"20-OF", "20-ME", "2063"}, true},
    {"OneLetterWordsWhenAsked",
     "2063",
     {"A-0-OF", "A-0-ME", "20-OF", "20-ME", "A-063", "2063"},
     true,
     MinLength(1)},
    {"LongerMinimumDropsShortWords", "2-63", {"AND", "2-63"}, true, MinLength(3)},
    {"MinimumAboveEveryWord", "2-63", {"2-63"}, true, MinLength(4)},

    // Levels decide which words count.
    {"Level10", "3569377", {"FLOW-377", "3-LOW-377", "3569377"}, true, {}, Keypad::Classic, 10},
    {"Level50LeavesBalkOut", "2255", {"CALL", "BALL", "2255"}, true},
    {"Level60HasBalk", "2255", {"CALL", "BALL", "BALK", "2255"}, true, {}, Keypad::Classic, 60},
};

class BestSpellings : public testing::TestWithParam<SpellingCase> {};

TEST_P(BestSpellings, ComeFirstInRankOrder) {
    const SpellingCase& c = GetParam();
    const Dictionary dictionary = FixtureDictionary(c.level, c.keypad);
    std::vector<std::string> texts = Texts(FindSpellings(dictionary, c.number, c.options));
    if (!c.all && texts.size() > c.best.size()) texts.resize(c.best.size());
    EXPECT_EQ(texts, c.best);
}

INSTANTIATE_TEST_SUITE_P(Vanity, BestSpellings, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Spellings, AWordListsWordsRankAlikeSoAlphabetically) {
    EXPECT_EQ(Texts(FindSpellings(FixtureWordList(), "2255-63", {})),
              (std::vector<std::string>{"BALL-ME", "BALL-OF", "CALL-ME", "CALL-OF", "BALL-63",
                                        "CALL-63", "2255-ME", "2255-OF", "2255-63"}));
}

TEST(Spellings, TellWhereEachWordStandsInTheEnteredText) {
    const Dictionary dictionary = FixtureDictionary();
    const std::vector<Spelling> best = FindSpellings(dictionary, "1-800-356-93-77", Limit(1));
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].text, "1-800-FLOWERS");
    EXPECT_EQ(best[0].letters, 7u);
    EXPECT_EQ(best[0].pieces, 2u);
    ASSERT_EQ(best[0].words.size(), 1u);
    EXPECT_EQ(dictionary.Word(best[0].words[0].word), "flowers");
    EXPECT_EQ(best[0].words[0].start, 6u);
    EXPECT_EQ(best[0].words[0].length, 9u);
}

TEST(Spellings, RefuseTextThatIsNoNumberAndTooMuchWork) {
    const Dictionary dictionary = FixtureDictionary();
    for (const std::string text : {"", "--", "555 1234", "5a"}) {
        EXPECT_THROW(FindSpellings(dictionary, text, {}), std::invalid_argument) << text;
    }
    EXPECT_THROW(FindSpellings(dictionary, std::string(kMaxSpellingDigits + 1, '2'), {}),
                 std::invalid_argument);
    EXPECT_THROW(FindSpellings(dictionary, "2", Limit(kMaxSpellingLimit + 1)),
                 std::invalid_argument);
    std::string longest;
    while (longest.size() < kMaxSpellingDigits) longest += "2255";
    EXPECT_EQ(FindSpellings(dictionary, longest, Limit(3)).size(), 3u);
}

// Every spelling, listed the slow way: each letter digit stays a digit or
// starts a word, then the rules applied to the whole list.
class SlowSpellings {
  public:
    SlowSpellings(const Dictionary& dictionary, std::string_view number, SpellingOptions options)
        : dictionary_(dictionary), number_(number), options_(options) {
        for (std::size_t i = 0; i < number.size(); ++i) {
            if (number[i] != '-') cells_.push_back(i);
        }
        for (std::size_t i : cells_) digits_.push_back(number[i]);
        fixed_ = !options.whole && IsNorthAmerican(digits_) ? digits_.size() - 7 : 0;
    }

    std::vector<std::string> Best() {
        std::vector<Piece> pieces;
        Walk(0, pieces);
        std::sort(ranked_.begin(), ranked_.end());
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < ranked_.size() && i < options_.limit; ++i) {
            texts.push_back(std::get<3>(ranked_[i]));
        }
        return texts;
    }

  private:
    struct Piece {
        std::size_t first, length;
        std::string word;  // empty for a run of digits
    };

    void Walk(std::size_t cell, std::vector<Piece>& pieces) {
        if (cell == cells_.size()) return Record(pieces);
        // The cell stays a digit, joining a run before it.
        if (!pieces.empty() && pieces.back().word.empty()) {
            ++pieces.back().length;
            Walk(cell + 1, pieces);
            --pieces.back().length;
        } else {
            pieces.push_back({cell, 1, {}});
            Walk(cell + 1, pieces);
            pieces.pop_back();
        }
        if (cell < fixed_) return;
        for (Dictionary::WordId id = 0; id < dictionary_.size(); ++id) {
            const std::string word(dictionary_.Word(id));
            if (word.size() < options_.minLength || cell + word.size() > cells_.size() ||
                FindNumber(word, dictionary_.keypad()) != digits_.substr(cell, word.size())) {
                continue;
            }
            pieces.push_back({cell, word.size(), word});
            Walk(cell + word.size(), pieces);
            pieces.pop_back();
        }
    }

    void Record(const std::vector<Piece>& pieces) {
        long letters = 0, weight = 0;
        std::string text;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Piece& piece = pieces[p];
            const std::size_t from = cells_[piece.first];
            const std::size_t to = cells_[piece.first + piece.length - 1] + 1;
            if (p > 0) text += '-';
            if (piece.word.empty()) {
                // A run keeps its text, and the dashes before the first cell
                // or after the last when it stands at that end.
                const std::size_t start = p == 0 ? 0 : from;
                const std::size_t end = p + 1 == pieces.size() ? number_.size() : to;
                text += number_.substr(start, end - start);
            } else {
                for (char c : piece.word) text += static_cast<char>(c - 'a' + 'A');
                letters += static_cast<long>(piece.length);
                weight += dictionary_.Weight(*dictionary_.Find(piece.word));
            }
        }
        ranked_.emplace_back(-letters, static_cast<long>(pieces.size()), -weight, text);
    }

    const Dictionary& dictionary_;
    std::string number_;
    SpellingOptions options_;
    std::vector<std::size_t> cells_;  // where each digit stands in the number
    std::string digits_;
    std::size_t fixed_ = 0;
    std::vector<std::tuple<long, long, long, std::string>> ranked_;
};

TEST(Spellings, MatchTheSlowWayAndDialBackOnRandomNumbers) {
    const Dictionary dictionaries[] = {FixtureDictionary(60), FixtureWordList(Keypad::Modern)};
    std::mt19937 random(20261215);
    const std::string keys = "22223334455566677799900111--";
    for (int round = 0; round < 400; ++round) {
        std::string number;
        const std::size_t length = 1 + random() % 12;
        while (number.find_first_not_of('-') == std::string::npos || number.size() < length) {
            number += keys[random() % keys.size()];
        }
        SpellingOptions options;
        options.limit = 1 + random() % 12;
        options.minLength = 1 + random() % 3;
        options.whole = random() % 2 == 0;
        const Dictionary& dictionary = dictionaries[round % 2];
        SCOPED_TRACE(number + " limit " + std::to_string(options.limit) + " min " +
                     std::to_string(options.minLength) + (options.whole ? " whole" : ""));

        const std::vector<Spelling> spellings = FindSpellings(dictionary, number, options);
        ASSERT_EQ(Texts(spellings), SlowSpellings(dictionary, number, options).Best());

        // An index of only the words that can occur in the number spells it alike.
        std::string digits = number;
        std::erase(digits, '-');
        const Dictionary justThese = round % 2 == 0 ? FixtureDictionary(60, Keypad::Classic, digits)
                                                    : FixtureWordList(Keypad::Modern, digits);
        EXPECT_EQ(Texts(FindSpellings(justThese, number, options)), Texts(spellings));

        for (const Spelling& spelling : spellings) {
            std::string dialled = FindNumber(spelling.text, dictionary.keypad());
            std::erase(dialled, '-');
            EXPECT_EQ(dialled, digits) << spelling.text;
            for (const PlacedWord& word : spelling.words) {
                std::string covered = number.substr(word.start, word.length);
                std::erase(covered, '-');
                EXPECT_EQ(covered,
                          FindNumber(std::string(dictionary.Word(word.word)), dictionary.keypad()));
            }
        }
    }
}

}  // namespace
}  // namespace tallamor
