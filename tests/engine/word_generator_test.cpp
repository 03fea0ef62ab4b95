#include "word_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "keypad_tables.h"
#include "number_finder.h"

namespace tallamor {
namespace {

std::vector<std::string> Finished(std::string_view text, bool upper) {
    const GeneratedWords generated = GenerateWords(text);
    std::vector<std::string> words;
    for (std::string_view w : generated.words) {
        words.push_back(FinishWord(w, upper, generated.dashPosition));
    }
    return words;
}

std::vector<std::string> Items(const WordList& list) {
    return {list.begin(), list.end()};
}

// Counts through the letter choices like an odometer, the first digit
// turning slowest, and spells each word by hand; digits only, no dash.
std::vector<std::string> BruteForceWords(std::string_view digits) {
    std::vector<std::string_view> groups;
    for (char c : digits) groups.push_back(LetterGroupTable[static_cast<std::size_t>(c - '0')]);
    std::size_t total = 1;
    for (auto g : groups) total *= g.size();
    std::vector<std::string> words;
    for (std::size_t n = 0; n < total; ++n) {
        std::string word(groups.size(), '?');
        std::size_t rest = n;
        for (std::size_t i = groups.size(); i-- > 0;) {
            word[i] = groups[i][rest % groups[i].size()];
            rest /= groups[i].size();
        }
        words.push_back(word);
    }
    return words;
}

TEST(GenerateWords, GivesTheExpectedFinishedWords) {
    struct Case {
        std::string text;
        bool upper;
        std::size_t count;
        std::vector<std::string> head;  // the first words, in order
        std::string last;
    };
    const Case cases[] = {
        {"2", false, 3, {"a", "b", "c"}, "c"},
        {"0", false, 1, {"0"}, "0"},
        {"1", false, 1, {"1"}, "1"},
        {"10", false, 1, {"10"}, "10"},
        {"0-1", false, 1, {"0-1"}, "0-1"},
        {"23", false, 9, {"ad", "ae", "af", "bd", "be", "bf", "cd", "ce", "cf"}, "cf"},
        {"23", true, 9, {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"}, "CF"},
        {"234", false, 27, {"adg", "adh", "adi", "aeg"}, "cfi"},
        {"555-1234", false, 729, {"jjj-1adg", "jjj-1adh", "jjj-1adi", "jjj-1aeg"}, "lll-1cfi"},
        {"2-", false, 3, {"a-", "b-", "c-"}, "c-"},
        {"2-", true, 3, {"A-", "B-", "C-"}, "C-"},
        {"-2", false, 3, {"-a", "-b", "-c"}, "-c"},
        // Only the last dash counts; index 5 is the end of each 5-letter word.
        {"1-800-2",
         false,
         9,
         {"1t00a-", "1t00b-", "1t00c-", "1u00a-", "1u00b-", "1u00c-", "1v00a-", "1v00b-", "1v00c-"},
         "1v00c-"},
        {"55-5-12", false, 81, {"jjj1-a", "jjj1-b", "jjj1-c", "jjk1-a"}, "lll1-c"},
        {"2--3", false, 9, {"ad-", "ae-", "af-", "bd-"}, "cf-"},
        {"7-9", true, 9, {"P-W", "P-X", "P-Y", "R-W"}, "S-Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.upper ? " upper" : ""));
        const std::vector<std::string> words = Finished(c.text, c.upper);
        ASSERT_EQ(words.size(), c.count);
        EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + std::ssize(c.head)),
                  c.head);
        EXPECT_EQ(words.back(), c.last);
    }
}

TEST(GenerateWords, DashPositionIsTheIndexOfTheLastDash) {
    struct Case {
        std::string text;
        std::ptrdiff_t dash;
    };
    const Case cases[] = {{"23", kNoPosition}, {"2-", 1},   {"-2", 0},   {"1-800-2", 5},
                          {"55-5-12", 4},      {"2--3", 2}, {"2---", 3}, {"", kNoPosition}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GenerateWords(c.text).dashPosition, c.dash);
    }
}

TEST(GenerateWords, TextWithoutDigitsGivesNoWords) {
    for (const auto& [text, dash] : {std::pair{"", kNoPosition}, {"-", 0}, {"---", 2}}) {
        SCOPED_TRACE(text);
        const GeneratedWords generated = GenerateWords(text);
        EXPECT_TRUE(generated.words.empty());
        EXPECT_EQ(generated.dashPosition, dash);
    }
}

TEST(GenerateWords, RejectsCharactersThatAreNoDigitOrDash) {
    for (const std::string& text :
         std::vector<std::string>{"5a", "555 1234", "(555)", "5\n", "#", std::string("5\0", 2)}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_THROW(GenerateWords(text), std::invalid_argument);
    }
}

TEST(GenerateWords, MatchesABruteForceOdometer) {
    // Expected count is 3 to the power of the digits 2 to 9; the words come
    // out ascending, hence distinct.
    for (std::string digits :
         {"7", "79", "2345", "0123456789", "1010", "22222222", "98765432", "9020101"}) {
        SCOPED_TRACE(digits);
        const std::vector<std::string> words = Items(GenerateWords(digits).words);
        const std::vector<std::string> expected = BruteForceWords(digits);
        std::size_t power = 1;
        for (char c : digits) power *= (c >= '2') ? 3 : 1;
        EXPECT_EQ(words.size(), power);
        EXPECT_EQ(words, expected);
        EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) ==
                    words.end());
    }
}

TEST(GenerateWords, EveryWordDialsItsNumberBack) {
    for (std::string text : {"555-1234", "2-", "-2", "0123456789", "98-76"}) {
        SCOPED_TRACE(text);
        for (bool upper : {false, true}) {
            for (const std::string& word : Finished(text, upper)) ASSERT_EQ(FindNumber(word), text);
        }
    }
}

TEST(PrefixEach, PutsEachLetterInFrontOfEachEntryLetterMajor) {
    WordList list;
    list.push_back("x");
    list.push_back("y");
    WordList& result = PrefixEach("ab", list);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"ax", "ay", "bx", "by"}));

    PrefixEach("0", list);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"0ax", "0ay", "0bx", "0by"}));

    WordList empty;
    EXPECT_TRUE(PrefixEach("abc", empty).empty());
}

TEST(PermuteGroups, CombinesFirstWithTheGroupsAndConsumesThemFromTheFront) {
    struct Case {
        std::string first;
        GroupList groups;
        std::vector<std::string> words;
        GroupList left;  // what the group list holds afterwards
    };
    const Case cases[] = {
        {"ab", {}, {"a", "b"}, {}},
        {"ab", {"cd"}, {"ac", "ad", "bc", "bd"}, {"cd"}},
        {"ab", {"cd", "0"}, {"ac0", "ad0", "bc0", "bd0"}, {"0"}},
        {"abc", {"def", "ghi", "jkl"}, BruteForceWords("2345"), {"jkl"}},
        {"0", {"1", "ab", "0", "1", "c"}, {"01a01c", "01b01c"}, {"c"}},
        {"1", {"0", "0"}, {"100"}, {"0"}},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.groups.size());
        WordList words;
        WordList& result = PermuteGroups(c.first, c.groups, words);
        EXPECT_EQ(&result, &words);
        EXPECT_EQ(Items(words), c.words);
        EXPECT_EQ(c.groups, c.left);
    }
}

TEST(PermuteGroups, StackDepthDoesNotGrowWithTheNumber) {
    // One level a digit would overflow the stack long before this length.
    const std::string zeros(200'000, '0');
    const GeneratedWords generated = GenerateWords(zeros + "2-" + zeros);
    ASSERT_EQ(generated.words.size(), 3u);
    EXPECT_EQ(generated.words[1], zeros + "b" + zeros);
    EXPECT_EQ(generated.dashPosition, 200'001);
}

TEST(FinishWord, UpperCasesFirstThenInsertsTheDash) {
    struct Case {
        std::string word;
        bool upper;
        std::ptrdiff_t dash;
        std::string expected;
    };
    const Case cases[] = {
        {"ad", false, kNoPosition, "ad"}, {"ad", true, kNoPosition, "AD"},
        {"ad", true, 0, "-AD"},           {"ad", false, 1, "a-d"},
        {"ad", true, 9, "AD-"},           {"1t00a", true, 5, "1T00A-"},
        {"0", true, kNoPosition, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " " + std::to_string(c.dash));
        EXPECT_EQ(FinishWord(c.word, c.upper, c.dash), c.expected);
    }
}

}  // namespace
}  // namespace tallamor
