#include "spellings.h"
#include "hand_set_weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "best_spelling.h"
#include "number_finder.h"
#include "shown_spelling.h"
#include "spelling_value.h"
#include "word_fixture.h"
#include "word_pairs.h"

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
    SpellingOptions options = HandSet();
    Keypad keypad = Keypad::Classic;
    int level = kDefaultLevel;
};

void PrintTo(const SpellingCase& c, std::ostream* out) {
    *out << c.number;
}

SpellingOptions Whole() {
    SpellingOptions options = HandSet();
    options.whole = true;
    return options;
}

SpellingOptions MinLength(std::size_t length) {
    SpellingOptions options = HandSet();
    options.minLength = length;
    return options;
}

SpellingOptions Limit(std::size_t limit) {
    SpellingOptions options = HandSet();
    options.limit = limit;
    return options;
}

// The fixture (tests/words/scowl and its counts): of, me, now, new, and, a,
// i weigh the most; call, car, won, low, cash, ball, flowers, cars, bars,
// flow, bash less, by count; bass (level 10), ers, lowers, caps, carp (35)
// have no count; balk only from level 60. Values: spelling_value.h.
const SpellingCase kCases[] = {
    // One long common word, then fewer and better pieces; digits in front
    // cost nothing, digits after a word cost a piece.
    {"OneLongWordFirstThenFewerBetterPieces",
     "3569377",
     {"FLOWERS", "3-LOWERS", "FLOW-ERS", "FLOW-377", "3-LOW-ERS", "3-LOW-377", "3569-ERS",
      "3569377"},
     true},
    // me and of weigh alike: then alphabetical.
    {"CommonerWordsFirstThenAlphabetical",
     "2255-63",
     {"CALL-ME", "CALL-OF", "BALL-ME", "BALL-OF", "CALL-63", "BALL-63", "2255-ME", "2255-OF",
      "2255-63"},
     true},
    {"CashBeforeBashAndAWordBetweenDigitsCostsItsPieces",
     "227-4669",
     {"CASH-NOW", "BASH-NOW", "CAR-4-NOW", "CASH-669", "227-4-NOW", "BASH-669", "CAR-4669",
      "227-4669"},
     true},
    // Counted words by count, then uncounted ones by level, then alphabetical;
    // the digits kept before one word after a word as common as NEW.
    {"CarsBeforeBarsThenByLevelThenAlphabetical",
     "639-2277",
     {"NEW-CARS", "NEW-BARS", "639-CARS", "639-BARS", "NEW-BASS"}},
    {"LimitTakesTheBest", "2255-63", {"CALL-ME", "CALL-OF"}, true, Limit(2)},
    {"NoWordLeavesTheDigits", "555-0", {"555-0"}, true},

    // The last word may run up to three letters past the last digit, shown
    // whole, when at least three of its digits lie in the number.
    {"ALastWordRunsPastTheEnd",
     "356937",
     {"FLOWERS", "3-LOWERS", "FLOW-37", "3-LOW-37", "356937"},
     true},
    {"DashesInsideALongerWordAreDropped", "3-56-93", {"FLOWERS", "FLOW-3", "3-LOWERS"}},
    // flowers is commoner than flow, but three letters past cost more.
    {"AnExactWordFirstUnlessTheLongerIsMuchCommoner",
     "3569",
     {"FLOW", "FLOWERS", "3-LOW", "3569", "3-LOWERS"},
     true},
    {"NoMoreThanThreeLettersPast", "356", {"FLOW", "356"}, true},
    {"AtLeastThreeDigitsInside", "35", {"35"}, true},
    {"OnlyTheLastWordRunsPast", "35690", {"FLOW-0", "3-LOW-0", "35690"}, true},
    {"ARunPastTheAreaCode", "1-800-235-6937", {"1-800-2-FLOWERS", "1-800-23-LOWERS"}},

    // North American numbers keep the country and area codes as digits.
    {"AreaCodeStays", "227-356-9377", {"227-FLOWERS", "227-3-LOWERS"}},
    {"WholeCoversTheAreaCode", "227-356-9377", {"CAR-FLOWERS", "227-FLOWERS"}, false, Whole()},
    {"CountryAndAreaCodeStay", "1-227-356-9377", {"1-227-FLOWERS"}},
    {"WholeCoversCountryAndAreaCode", "1-227-356-9377", {"1-CAR-FLOWERS"}, false, Whole()},
    {"ElevenDigitsWithout1AreCoveredWhole", "2-227-356-9377", {"2-CAR-FLOWERS"}},
    {"AreaCodeByDigitCountNotByDashes", "22-7356-9377", {"22-7-FLOWERS"}},
    {"NineDigitsAreCoveredWhole", "27-356-9377", {"27-FLOWERS"}},

    // Display: one dash where a word meets another piece; runs as entered.
    {"EnteredDashAtABoundaryIsTheDash", "1-800-356-9377", {"1-800-FLOWERS"}},
    {"DashesInsideAWordAreDropped", "2-2-5-5", {"CALL", "BALL", "2-2-5-5"}, true},
    {"DashesBesideAWordAtTheEndsAreDropped", "-2255--", {"CALL", "BALL", "-2255--"}, true},
    {"ADashGoesInWhereAWordMeetsARun", "22550063", {"CALL-00-ME", "CALL-00-OF", "CALL-0063"}},
    {"SeveralDashesAtABoundaryBecomeOne", "2255--0--63", {"CALL-0-ME"}},
    {"RunsKeepTheirDashes", "0-2255-1--", {"0-CALL-1--", "0-BALL-1--", "0-2255-1--"}, true},
    {"AWordNeverSpansAZeroOrAOne", "22505", {"22505"}, true},

    // Modern keypad: q on 7, z on 9.
    {"ClassicHasNoQ", "7849", {"7849"}, true},
    {"ModernHasQ", "7849", {"QUIZ", "7849"}, true, {}, Keypad::Modern},
    {"ModernHasZ", "966", {"WON", "ZOO", "966"}, true, {}, Keypad::Modern},
    {"ClassicHasNoZ", "966", {"WON", "966"}, true},

    // The minimum word length; a one-letter word is worth less than digits.
    {"TwoLettersByDefault", "2063", {"20-ME", "20-OF", "2063"}, true},
    {"OneLetterWordsWhenAsked",
     "2063",
     {"20-ME", "20-OF", "2063", "A-0-ME", "A-0-OF", "A-063"},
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

TEST(Spellings, AWordListsWordsWeighAlikeSoTwoLettersLoseToDigits) {
    // All 0.7: me and of gain less than the digits they stand for cost.
    const Dictionary list = FixtureWordList();
    EXPECT_EQ(Texts(FindSpellings(list, "2255-63", HandSet())),
              (std::vector<std::string>{"BALL-ME", "BALL-OF", "CALL-ME", "CALL-OF", "BALL-63",
                                        "CALL-63", "2255-63", "2255-ME", "2255-OF"}));
    EXPECT_EQ(Texts(FindSpellings(list, "63-2255", Limit(4))),
              (std::vector<std::string>{"63-BALL", "63-CALL", "ME-BALL", "ME-CALL"}));
}

TEST(Spellings, TellWhereEachWordStandsInTheEnteredText) {
    const Dictionary dictionary = FixtureDictionary();
    const struct {
        std::string number;
        std::string text;
        std::size_t letters, extra, pieces;
        std::size_t start, length;  // of its one word in the number
        int score;
    } cases[] = {
        {"1-800-356-93-77", "1-800-FLOWERS", 7, 0, 2, 6, 9, 91},
        {"1-800-235-69-37", "1-800-2-FLOWERS", 6, 1, 2, 7, 8, 75},  // the s is not dialled
        {"3-5-6", "FLOW", 3, 1, 1, 0, 5, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::vector<Spelling> best = FindSpellings(dictionary, c.number, Limit(1));
        ASSERT_EQ(best.size(), 1u);
        EXPECT_EQ(best[0].text, c.text);
        EXPECT_EQ(best[0].letters, c.letters);
        EXPECT_EQ(best[0].extra, c.extra);
        EXPECT_EQ(best[0].pieces, c.pieces);
        EXPECT_EQ(best[0].score, c.score);
        ASSERT_EQ(best[0].words.size(), 1u);
        EXPECT_EQ(best[0].words[0].start, c.start);
        EXPECT_EQ(best[0].words[0].length, c.length);
    }
}

TEST(Spellings, ScoreFrom0To100ComparesNumbers) {
    const Dictionary dictionary = FixtureDictionary();
    auto best = [&](std::string_view number) {
        return FindSpellings(dictionary, number, HandSet());
    };
    EXPECT_EQ(best("1-800-356-9377").front().score, 91);
    EXPECT_EQ(best("356-9377").front().score, 91) << "the area code does not count";
    EXPECT_EQ(best("1-800-356-9377").back().score, 0) << "all digits";
    EXPECT_LT(best("227-4669").front().score, 91) << "two words";
    EXPECT_EQ(best("0-1").front().score, 0);
    for (const auto& spellings : {best("2255-63"), best("3569"), best("22550063")}) {
        for (std::size_t i = 1; i < spellings.size(); ++i)
            EXPECT_LE(spellings[i].score, spellings[i - 1].score) << spellings[i].text;
    }

    // By the hand-set weights one of the commonest words over seven digits is
    // worth 49 - 3.
    const struct {
        std::int64_t value;
        std::size_t coverable;
        int score;
    } cases[] = {
        {0, 7, 0},
        {-5 * kValueUnit, 7, 0},
        {46 * kValueUnit, 7, 100},
        {80 * kValueUnit, 7, 100},
        {46 * kValueUnit / 4, 7, 50},
        {kValueUnit, 0, 0},
        {kValueUnit, 1, 0},  // no word over one digit is worth its piece
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellingScore(kHandSetWeights, c.value, c.coverable), c.score) << c.value;
}

// A dictionary of a few words of one level, with pairs and excluded words.
Dictionary SmallDictionary(const std::string& words, const std::string& pairs,
                           const std::string& excluded) {
    std::vector<WordListText> lists;
    lists.push_back({words, 10});
    return CompileDictionary(lists, {{}, pairs, excluded}, Keypad::Classic);
}

TEST(Spellings, PairsPeopleSayComeFirstAndJoinsShowNoExcludedWord) {
    const std::string words = "ball\ncall\nme\nof\nshi\ntake\nshit\nhello\n";
    const struct {
        const char* name;
        std::string pairs;
        std::string excluded;
        std::string number;
        std::vector<std::string> best;
    } cases[] = {
        {"alike, so alphabetical", "", "", "2255-63", {"BALL-ME", "BALL-OF", "CALL-ME", "CALL-OF"}},
        {"a pair people say first",
         "call me 100000000\n",
         "",
         "2255-63",
         {"CALL-ME", "BALL-ME", "BALL-OF", "CALL-OF"}},
        {"a rarer pair counts less",
         "ball of 8000000\ncall me 100000000000\n",
         "",
         "2255-63",
         {"CALL-ME", "BALL-OF", "BALL-ME", "CALL-OF"}},
        // The digits kept before one word that ends the number read better
        // than a filler over them.
        {"nothing excluded", "", "", "744-8253", {"744-TAKE", "SHI-TAKE", "SHIT-253"}},
        {"an excluded word, alone and across a join",
         "",
         "shit\n",
         "744-8253",
         {"744-TAKE", "744-8253"}},
        {"a word that holds one stays", "", "hell\n", "43556", {"HELLO"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Dictionary dictionary = SmallDictionary(words, c.pairs, c.excluded);
        std::vector<std::string> texts = Texts(FindSpellings(dictionary, c.number, Limit(4)));
        texts.resize(std::min(texts.size(), c.best.size()));
        EXPECT_EQ(texts, c.best);
    }
}

// When every path of the first pools shows a word kept out across a join,
// the search goes on past them, so that no number is left without spellings:
// SHI-TA begins hundreds of paths (nine two-letter words spell each 22), all
// ranked above the others. A larger pool reaches past them and fills the
// list; past the largest pool, at least the digits as they stand. The best
// spelling is the same for both searches.
TEST(Spellings, ANumberWhoseBestPathsAreAllKeptOutStillHasSpellings) {
    const Dictionary dictionary =
        SmallDictionary("shi\nta\naa\nab\nac\nba\nbb\nbc\nca\ncb\ncc\n", "", "shit\n");
    const struct {
        std::string number;
        std::size_t atLeast;  // of 20 asked for
    } cases[] = {
        {"744-82-22-22", 20},             // a few hundred paths kept out
        {"744-82-22-22-22-22-22-22", 1},  // over a million
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::vector<Spelling> spellings = FindSpellings(dictionary, c.number, Limit(20));
        EXPECT_GE(spellings.size(), c.atLeast);
        for (const Spelling& spelling : spellings)
            EXPECT_EQ(spelling.text.find("SHI-TA"), std::string::npos) << spelling.text;
        const std::vector<Spelling> first = FindSpellings(dictionary, c.number, Limit(1));
        const std::optional<Spelling> best =
            tallamor::BestSpellings(dictionary, HandSet()).Best(c.number);
        ASSERT_EQ(first.size(), 1u);
        ASSERT_TRUE(best.has_value());
        EXPECT_EQ(best->text, first[0].text);
        EXPECT_EQ(best->text, spellings[0].text);
    }
}

// A counted word too rare for its length gives way to plain digits, even
// after a word where digits cost a piece: a two-letter word, or one that runs
// three letters past three digits. A common one, or one the lists give no
// count, stays; so does a two-letter abbreviation, whose use is written, not
// said.
TEST(Spellings, RareWordsGiveWayToDigits) {
    const struct {
        const char* name;
        std::string counts;
        std::string number;
        std::string best;
        WordKind kind = WordKind::Word;
    } cases[] = {
        {"rare", "le 812\nvalue 50000\n", "82583-53", "VALUE-53"},
        {"common", "le 300000\nvalue 50000\n", "82583-53", "VALUE-LE"},
        {"no counts", "", "82583-53", "VALUE-LE"},
        {"rare abbreviation", "le 1\nvalue 50000\n", "82583-53", "VALUE-LE",
         WordKind::Abbreviation},
        {"rare abbreviation inside", "le 1\nvalue 50000\n", "82583-53-82583", "VALUE-53-VALUE",
         WordKind::Abbreviation},
        {"rare past the end", "flow 700\nlowers 2\n", "3569-569", "FLOW-569"},
        {"common past the end", "flow 700\nlowers 90000\n", "3569-569", "FLOW-LOWERS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WordListText> lists;
        lists.push_back({"value\nflow\nlowers\n", 10});
        lists.push_back({c.kind == WordKind::Abbreviation ? "LE\n" : "le\n", 10, c.kind});
        const Dictionary dictionary = CompileDictionary(lists, {c.counts, {}, {}}, Keypad::Classic);
        const std::vector<Spelling> best = FindSpellings(dictionary, c.number, Limit(1));
        ASSERT_EQ(best.size(), 1u);
        EXPECT_EQ(best[0].text, c.best);
    }
}

// A one-letter word counts as the start of a common phrase only: 2-A-CHILD,
// never 2-A-... alone, after a word (UP-A-...), or in a rare pair.
TEST(Spellings, OneLetterWordsBeginCommonPhrasesOnly) {
    const std::string words = "a\nchild\nup\n";
    // A pairs list in which A begins many pairs: the few words are looked up
    // one by one rather than all of A's pairs read.
    std::string manyPairs;
    for (char c = 'a'; c <= 'z'; ++c) manyPairs += std::string("a b") + c + " 1\n";
    manyPairs += "a child 700000000\n";
    const struct {
        const char* name;
        std::string pairs;
        std::size_t minLength;
        std::string number;
        std::vector<std::string> best;
    } cases[] = {
        {"a common phrase", "a child 700000000\n", 2, "22-24453", {"2-A-CHILD", "22-CHILD"}},
        {"a common phrase among many", manyPairs, 2, "22-24453", {"2-A-CHILD", "22-CHILD"}},
        {"a rare pair is chance", "a child 5000000\n", 2, "22-24453", {"22-CHILD", "22-24453"}},
        {"no pair", "", 2, "22-24453", {"22-CHILD", "22-24453"}},
        {"a pair that ends in one adds nothing",
         "up a 900000000\n",
         2,
         "872-24453",
         {"872-CHILD", "UP-2-CHILD"}},
        {"shorter words left out", "a child 700000000\n", 3, "22-24453", {"22-CHILD", "22-24453"}},
        {"from 1, a rare pair counts too",
         "a child 5000000\n",
         1,
         "22-24453",
         {"2-A-CHILD", "22-CHILD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Dictionary dictionary = SmallDictionary(words, c.pairs, "");
        SpellingOptions options = Limit(2);
        options.minLength = c.minLength;
        EXPECT_EQ(Texts(FindSpellings(dictionary, c.number, options)), c.best);
    }
}

// A long number of 2s and 7s offers one-letter words (a, i) everywhere; paths
// with them alone are dropped, which once left no spelling at all.
TEST(Spellings, OneLetterWordsNeverCrowdOutEverySpelling) {
    const Dictionary dictionary = FixtureDictionary();
    SpellingOptions options = Limit(3);
    const std::vector<Spelling> spellings =
        FindSpellings(dictionary, "22711222227722772272227722277422772277221211222226", options);
    EXPECT_EQ(spellings.size(), 3u);
}

TEST(WordPairs, LooksPairsUpAndRefusesADamagedList) {
    const WordPairs pairs("# c\nball of 7\ncall me 12\ncall of 99999999999999\nme too 3\n");
    const struct {
        std::string first, second;
        std::uint64_t count;
    } cases[] = {{"call", "me", 12}, {"ball", "of", 7},  {"call", "of", 99999999999999},
                 {"me", "too", 3},   {"call", "off", 0}, {"cal", "lme", 0},
                 {"", "", 0},        {"zz", "top", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        EXPECT_EQ(pairs.CountOf(c.first, c.second), c.count);
    }
    EXPECT_EQ(pairs.Damage(), "");
    EXPECT_EQ(WordPairs("call me 12").Damage(), "the last line is cut off");
    EXPECT_EQ(WordPairs("call me 12").CountOf("call", "me"), 0u);
    EXPECT_EQ(WordPairs(std::string(kMaxWordPairsBytes + 1, '\n')).Damage(),
              "larger than a pairs list can be");
    // A line far longer than a pair stops the lookups that meet it, no more:
    // the pairs far from it are found.
    std::string text;
    for (char a = 'a'; a <= 'y'; ++a) {
        for (char b = 'a'; b <= 'y'; ++b) text += std::string{a, b, b} + " pair 5\n";
    }
    const WordPairs longLine(text + std::string(1000, 'z') + "\n");
    EXPECT_EQ(longLine.Damage(), "");
    EXPECT_EQ(longLine.CountOf("aaa", "pair"), 5u);
    EXPECT_EQ(longLine.CountOf("zzz", "pair"), 0u);
}

// The pairs a word begins are its own even in a damaged list: lines out of
// order, or a line too long to search past, lose pairs but add none.
TEST(WordPairs, PairsAWordBeginsAreItsOwnEvenInADamagedList) {
    std::string afterLongLine;
    for (char c = 'a'; c <= 'z'; ++c) afterLongLine += std::string("a w") + c + " 9\n";
    afterLongLine += "b " + std::string(300, 'x') + " 9\nb w0 9\n";
    for (char c = 'a'; c <= 'z'; ++c) afterLongLine += std::string("i w") + c + " 9\n";
    for (const std::string& text :
         {std::string("b w2 9\na w1 9\nb w3 9\ni w0 9\n"), afterLongLine}) {
        const WordPairs pairs(text);  // its pairs view its own copy of the text
        for (const std::string first : {"a", "b", "i"}) {
            SCOPED_TRACE(first);
            for (const auto& [second, count] : pairs.PairsStartingWith(first)) {
                const std::string line =
                    first + " " + std::string(second) + " " + std::to_string(count) + "\n";
                EXPECT_TRUE(("\n" + text).find("\n" + line) != std::string::npos) << line;
            }
        }
    }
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

// The value of a spelling's parts as spelling_value.h states them, in
// millionths, written out here apart from the code under test: a word is
// q * d^2 - P - e for its weight q, the digits d it covers and its letters e
// past the end, and a counted word worth less than half a unit is none.
namespace slow_value {
constexpr std::int64_t kUnit = 1'000'000;
constexpr std::int64_t kPiece = 3 * kUnit;           // a run after a word, and every word
constexpr std::int64_t kKeptBeforeWord = 5 * kUnit;  // 555-COOL: three digits or more, one word
constexpr std::int64_t kEasyGroup = 3 * kUnit;       // a written group such as 7777 or 1234
constexpr std::int64_t kLeastWord = kUnit / 2;
std::int64_t Word(std::int64_t weight, std::size_t digits, std::size_t extra) {
    const auto d = static_cast<std::int64_t>(digits);
    return weight * d * d - kPiece - kUnit * static_cast<std::int64_t>(extra);
}
}  // namespace slow_value

// Every spelling, listed the slow way: each letter digit stays a digit or
// starts a word (that may run past the end, and is worth its place), then the
// rules applied to the whole list.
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

    // Each spelling's value and text, best first.
    std::vector<std::pair<std::int64_t, std::string>> Best() {
        std::vector<Piece> pieces;
        Walk(0, pieces);
        std::sort(ranked_.begin(), ranked_.end());
        ranked_.resize(std::min(ranked_.size(), options_.limit));
        for (auto& [value, text] : ranked_) value = -value;
        return ranked_;
    }

  private:
    struct Piece {
        std::size_t first, length;
        std::string word;  // empty for a run of digits
        std::size_t extra = 0;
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
        const std::size_t rest = cells_.size() - cell;
        for (Dictionary::WordId id = 0; id < dictionary_.size(); ++id) {
            const std::string word(dictionary_.Word(id));
            if (word.size() < options_.minLength) continue;
            const std::string dialled = FindNumber(word, dictionary_.keypad());
            if (word.size() <= rest && dialled == digits_.substr(cell, word.size())) {
                pieces.push_back({cell, word.size(), word});
            } else if (rest >= 3 && word.size() > rest && word.size() <= rest + 3 &&
                       dialled.starts_with(digits_.substr(cell))) {
                pieces.push_back({cell, rest, word, word.size() - rest});
            } else {
                continue;
            }
            // A counted word too rare for its length is no word here, but for
            // a two-letter abbreviation over the first two spelled digits or
            // the last two.
            const Piece& placed = pieces.back();
            const bool atAnEnd =
                placed.first == fixed_ || placed.first + placed.length == cells_.size();
            const bool abbreviation = dictionary_.Kind(id) == WordKind::Abbreviation &&
                                      word.size() == 2 && placed.extra == 0 && atAnEnd;
            if (word.size() >= 2 && dictionary_.Count(id) > 0 && !abbreviation &&
                slow_value::Word(dictionary_.Weight(id), placed.length, placed.extra) <
                    slow_value::kLeastWord) {
                pieces.pop_back();
                continue;
            }
            Walk(cell + pieces.back().length, pieces);
            pieces.pop_back();
        }
    }

    // The digits of a run past the fixed ones.
    std::string KeptPart(const Piece& run) const {
        std::string kept;
        for (std::size_t c = std::max(run.first, fixed_); c < run.first + run.length; ++c)
            kept += digits_[c];
        return kept;
    }

    // Three digits or more: one repeated, counting up or down, or a digit
    // and zeros.
    static bool EasyToRemember(const std::string& run) {
        if (run.size() < 3) return false;
        const std::set<char> distinct(run.begin(), run.end());
        return distinct.size() == 1 ||
               std::string_view("0123456789").find(run) != std::string_view::npos ||
               std::string_view("9876543210").find(run) != std::string_view::npos ||
               (run[0] != '0' && run.find_first_not_of('0', 1) == std::string::npos);
    }

    // The groups of the number as written (digits between dashes) that lie
    // whole in a run past the fixed digits and are easy to remember.
    std::int64_t EasyGroups(const Piece& run) const {
        const std::size_t from = cells_[run.first];
        const std::size_t to = cells_[run.first + run.length - 1] + 1;
        std::int64_t groups = 0;
        std::size_t digitsBefore = 0;
        for (std::size_t start = 0; start <= number_.size();) {
            const std::size_t end = std::min(number_.find('-', start), number_.size());
            const std::string group = number_.substr(start, end - start);
            if (start >= from && end <= to && digitsBefore >= fixed_ && EasyToRemember(group))
                ++groups;
            digitsBefore += group.size();
            start = end + 1;
        }
        return groups;
    }

    // Words are worth their value; a run costs a piece unless it comes first,
    // and adds for each written group in it easy to remember; three digits or
    // more kept right before the one word, which ends the number over four
    // digits or more, add too.
    void Record(const std::vector<Piece>& pieces) {
        std::int64_t value = 0;
        std::string text;
        std::size_t words = 0;
        for (const Piece& piece : pieces) words += piece.word.empty() ? 0u : 1u;
        const std::size_t n = pieces.size();
        if (words == 1 && n >= 2 && !pieces[n - 1].word.empty() && pieces[n - 1].length >= 4 &&
            KeptPart(pieces[n - 2]).size() >= 3) {
            value += slow_value::kKeptBeforeWord;
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const Piece& piece = pieces[p];
            const std::size_t from = cells_[piece.first];
            const std::size_t to = cells_[piece.first + piece.length - 1] + 1;
            if (p > 0) text += '-';
            if (piece.word.empty()) value += EasyGroups(piece) * slow_value::kEasyGroup;
            if (piece.word.empty()) {
                // A run keeps its text, and the dashes before the first cell
                // or after the last when it stands at that end.
                const std::size_t start = p == 0 ? 0 : from;
                const std::size_t end = p + 1 == pieces.size() ? number_.size() : to;
                text += number_.substr(start, end - start);
                if (p > 0) value -= slow_value::kPiece;
            } else {
                for (char c : piece.word) text += static_cast<char>(c - 'a' + 'A');
                value += slow_value::Word(dictionary_.Weight(*dictionary_.Find(piece.word)),
                                          piece.length, piece.extra);
            }
        }
        ranked_.emplace_back(-value, text);
    }

    const Dictionary& dictionary_;
    std::string number_;
    SpellingOptions options_;
    std::vector<std::size_t> cells_;  // where each digit stands in the number
    std::string digits_;
    std::size_t fixed_ = 0;
    std::vector<std::pair<std::int64_t, std::string>> ranked_;  // minus the value, the text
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
        const Dictionary& dictionary = dictionaries[round % 2];
        if (round % 3 == 0) {
            // Often a word cut short at the end, for the words that run past it.
            const auto id = static_cast<Dictionary::WordId>(random() % dictionary.size());
            const std::string word(dictionary.Word(id));
            const std::size_t cut = 1 + random() % 3;
            if (word.size() > cut)
                number += FindNumber(word, dictionary.keypad()).substr(0, word.size() - cut);
        }
        SpellingOptions options = HandSet();
        options.limit = 1 + random() % 12;
        options.minLength = 1 + random() % 3;
        options.whole = random() % 2 == 0;
        SCOPED_TRACE(number + " limit " + std::to_string(options.limit) + " min " +
                     std::to_string(options.minLength) + (options.whole ? " whole" : ""));

        const std::vector<Spelling> spellings = FindSpellings(dictionary, number, options);
        std::vector<std::pair<std::int64_t, std::string>> found;
        for (const Spelling& s : spellings) {
            found.emplace_back(s.value, s.text);
            // The one display shows the search's text, and its letters dial
            // the number back.
            EXPECT_EQ(ShownSpelling(dictionary, number, s, LetterForm::Keypad), s.text);
            std::string undashed = number;
            std::erase(undashed, '-');
            EXPECT_EQ(FindNumber(DialledLetters(number, s), dictionary.keypad()), undashed);
        }
        ASSERT_EQ(found, SlowSpellings(dictionary, number, options).Best());

        // An index of only the words that can occur in the number spells it alike.
        std::string digits = number;
        std::erase(digits, '-');
        const Dictionary justThese = round % 2 == 0 ? FixtureDictionary(60, Keypad::Classic, digits)
                                                    : FixtureWordList(Keypad::Modern, digits);
        EXPECT_EQ(Texts(FindSpellings(justThese, number, options)), Texts(spellings));

        // Without the letters past the end, each spelling and word dials back.
        for (const Spelling& spelling : spellings) {
            std::string dialled = FindNumber(spelling.text, dictionary.keypad());
            std::erase(dialled, '-');
            EXPECT_EQ(dialled, digits + dialled.substr(digits.size())) << spelling.text;
            EXPECT_EQ(dialled.size(), digits.size() + spelling.extra) << spelling.text;
            for (const SpelledWord& word : spelling.words) {
                std::string covered = number.substr(word.start, word.length);
                std::erase(covered, '-');
                const std::string wordDigits =
                    FindNumber(std::string(word.letters), dictionary.keypad());
                const bool last = &word == &spelling.words.back();
                EXPECT_EQ(covered,
                          wordDigits.substr(0, wordDigits.size() - (last ? spelling.extra : 0)));
            }
        }
    }
}

}  // namespace
}  // namespace tallamor
