#include "best_spelling.h"

#include "hand_set_weights.h"
#include "spelling_parts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "temp_folder.h"
#include "word_fixture.h"

namespace tallamor {
namespace {

using testing_support::FixturePath;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The fixture lists with pairs people say and an excluded word, so that the
// pool's reranking and its exclusions both come into play.
Dictionary PairedFixture(TempFolder& folder) {
    WriteFile(folder / "pairs.txt",
              "ball of 8000000\ncall me 100000000000\ncash now 30000000\nnew car 5000000\n"
              "new cars 900000000\nof me 20000000\n");
    WriteFile(folder / "excluded.txt", "cars\nlowcash\n");
    WordAdditions additions;
    additions.own = "caller\n";
    additions.pairsFile = folder / "pairs.txt";
    additions.excludedFile = folder / "excluded.txt";
    DictionaryLoad load =
        LoadScowlDictionary(FixturePath("scowl"), 60, FixturePath("scowl-counts.txt"),
                            Keypad::Classic, {}, WordKinds::All(), additions);
    if (!load.dictionary) throw std::runtime_error(load.error);
    return std::move(*load.dictionary);
}

// Numbers made of the fixture's words and random digits, with and without
// dashes and area codes: most hold a word or two, many several side by side.
std::vector<std::string> Numbers(const Dictionary& dictionary, std::size_t count) {
    const char* words[] = {"call",    "me",   "of",  "ball", "cash", "now", "new",   "cars",
                           "flowers", "flow", "low", "car",  "a",    "and", "caller"};
    std::mt19937 random(17);
    std::vector<std::string> numbers;
    for (std::size_t n = 0; n < count; ++n) {
        std::string number = n % 3 == 0 ? "1-800-" : n % 3 == 1 ? "" : "227-";
        while (number.size() < 14) {
            const auto pick = random() % 20;
            if (pick < std::size(words)) {
                for (const char c : std::string_view(words[pick]))
                    number.push_back(dictionary.keys().DigitOf(c));
            } else {
                number.push_back(static_cast<char>('0' + random() % 10));
            }
            if (random() % 4 == 0) number.push_back('-');
        }
        if (number.back() == '-') number.pop_back();
        numbers.push_back(number);
    }
    return numbers;
}

TEST(BestSpellings, GiveTheFirstOfFindSpellingsAndPassOverOnlyWhatScoresLower) {
    TempFolder folder;
    const Dictionary dictionary = PairedFixture(folder);
    const struct {
        SpellingOptions options;
        std::optional<std::size_t> kept;
    } searches[] = {{{}, {}}, {{1, 2, true}, {}}, {{1, 1, false}, {}}, {{1, 2, false}, 4}};
    // Its bounds must hold whatever the weights.
    for (const auto& [search, kept] : searches) {
        for (const ValueWeights& weights : {kHandSetWeights, kFittedWeights}) {
            SpellingOptions options = search;
            options.weights = weights;
            BestSpellings best(dictionary, options);
            for (const std::string& text : Numbers(dictionary, 400)) {
                SCOPED_TRACE(text);
                const NumberToSpell number(text, kept);
                const std::vector<Spelling> all = FindSpellings(dictionary, number, options);
                ASSERT_FALSE(all.empty());
                const std::optional<Spelling> first = best.Best(number);
                ASSERT_TRUE(first.has_value());
                EXPECT_EQ(first->text, all[0].text);
                EXPECT_EQ(first->value, all[0].value);
                EXPECT_EQ(first->score, all[0].score);
                EXPECT_EQ(first->words.size(), all[0].words.size());
                for (const int minScore : {1, all[0].score, all[0].score + 1, 60}) {
                    EXPECT_EQ(best.Best(number, minScore).has_value(), all[0].score >= minScore)
                        << "minScore " << minScore;
                }
            }
        }
    }
}

// Digits that add only once the path is whole (memorable groups, the
// exchange kept) are searched on their own: whatever the limit, the first
// spelling is the same.
TEST(BestSpellings, FirstWhateverTheLimitWithDigitsThatAdd) {
    TempFolder folder;
    const Dictionary dictionary = PairedFixture(folder);
    BestSpellings best(dictionary, {});
    for (const char* number : {"1-800-555-2255", "1-800-222-8477", "212-777-3456", "617-1234-2255",
                               "555-0000", "2255-5000", "1-800-356-9377"}) {
        SCOPED_TRACE(number);
        const std::optional<Spelling> first = best.Best(number);
        ASSERT_TRUE(first.has_value());
        for (const std::size_t limit : {1u, 5u, 20u, 60u}) {
            SpellingOptions options;
            options.limit = limit;
            EXPECT_EQ(FindSpellings(dictionary, number, options).front().text, first->text)
                << "limit " << limit;
        }
    }
}

// 7777 kept whole beats two weak words over it, though 81 spellings of
// those rank above it by their pieces alone: more than a pool of one holds.
TEST(BestSpellings, FindAMemorableGroupBehindManyWeakerSpellings) {
    std::string words = "call\n";
    for (const char a : {'p', 'r', 's'}) {
        for (const char b : {'p', 'r', 's'}) words += std::string{a, b, '\n'};
    }
    std::vector<WordListText> lists;
    lists.push_back({words, 0});
    const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic);
    BestSpellings best(dictionary, HandSet());
    EXPECT_EQ(best.Best("617-2255-7777")->text, "617-CALL-7777");
    EXPECT_EQ(FindSpellings(dictionary, "617-2255-7777", HandSet()).front().text, "617-CALL-7777");
}

// The fit sees each spelling as its parts: they must be worth what the
// search made of it, piece by piece and whole, whatever the weights (give or
// take the millionth each piece is rounded to).
TEST(SpellingParts, AreWorthTheValueTheSearchGave) {
    TempFolder folder;
    const Dictionary dictionary = PairedFixture(folder);
    for (const ValueWeights& weights : {kHandSetWeights, kFittedWeights}) {
        SpellingOptions options;
        options.limit = 30;
        options.weights = weights;
        for (const std::string& number : Numbers(dictionary, 150)) {
            std::string digits = number;
            std::erase(digits, '-');
            const PathNumber pathNumber(number, FixedDigits(digits, {}, false),
                                        IsLocalNumber(digits, {}));
            for (const Spelling& spelling : FindSpellings(dictionary, number, options)) {
                const std::int64_t parts =
                    ValueOf(weights, SpellingParts(dictionary, pathNumber, spelling));
                EXPECT_LE(std::abs(parts - spelling.value),
                          static_cast<std::int64_t>(spelling.pieces + 2))
                    << number << " " << spelling.text;
            }
        }
    }
}

// A spelling reads as its weakest word: how far that falls short of the
// commonest is a feature of the whole; digits alone have no weak word.
TEST(SpellingParts, TheWeakestWordIsTheLeastCommon) {
    TempFolder folder;
    const Dictionary dictionary = PairedFixture(folder);
    const auto word = [&](std::string_view letters) {
        return SpelledWord{dictionary.Find(letters), 0, letters.size(), letters};
    };
    const auto shortfall = [&](const std::vector<SpelledWord>& words) {
        return WeakestWordParts(dictionary, words)[ValueFeature::WeakestWord];
    };
    const double bass = 1.0 - double(dictionary.Weight(*dictionary.Find("bass"))) / 1e6;
    EXPECT_EQ(shortfall({}), 0.0);
    EXPECT_EQ(shortfall({word("caller")}), 0.0) << "an own word weighs more than any: none short";
    EXPECT_DOUBLE_EQ(shortfall({word("call"), word("bass")}), bass);
    EXPECT_GT(shortfall({word("call"), word("bass")}), shortfall({word("call"), word("me")}));
}

TEST(BestSpellings, RefuseWhatFindSpellingsRefuses) {
    const Dictionary dictionary = testing_support::FixtureDictionary();
    BestSpellings best(dictionary, {});
    for (const std::string& number : {std::string(), std::string("--"), std::string("12a"),
                                      std::string(kMaxSpellingDigits + 1, '2')}) {
        EXPECT_THROW(best.Best(number), std::invalid_argument) << number;
    }
}

}  // namespace
}  // namespace tallamor
