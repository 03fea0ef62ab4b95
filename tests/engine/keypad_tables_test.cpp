#include "keypad_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "word_generator.h"

namespace tallamor {
namespace {

TEST(KeypadTables, LetterGroupsFollowTheKeypad) {
    const std::array<std::string_view, 10> expected = {"0",   "1",   "abc", "def", "ghi",
                                                       "jkl", "mno", "prs", "tuv", "wxy"};
    EXPECT_EQ(LetterGroupTable, expected);
    EXPECT_EQ(AcceptedCharacters, "0123456789-");
}

TEST(KeypadTables, DigitLookupRowIsTheDigitThenItsLetters) {
    const std::array<std::string_view, 10> expected = {"0",    "1",    "2abc", "3def", "4ghi",
                                                       "5jkl", "6mno", "7prs", "8tuv", "9wxy"};
    EXPECT_EQ(DigitLookupTable, expected);
}

TEST(KeypadTables, EveryLetterButQAndZHasExactlyOneKey) {
    std::map<char, int> keys;
    for (std::string_view row : LetterGroupTable) {
        for (char c : row) ++keys[c];
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(keys[c], (c == 'q' || c == 'z') ? 0 : 1);
    }
}

TEST(KeypadTables, ModernKeypadGivesEveryLetterOneKey) {
    std::map<char, int> keys;
    for (std::size_t d = 0; d < 10; ++d) {
        std::string_view row = LetterGroups(Keypad::Modern)[d];
        EXPECT_EQ(DigitLookups(Keypad::Modern)[d],
                  d < 2 ? std::string(row) : char('0' + d) + std::string(row));
        if (d >= 2) {
            for (char c : row) ++keys[c];
        }
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(keys[c], 1);
    }
    EXPECT_EQ(LetterGroups(Keypad::Modern)[7], "pqrs");
    EXPECT_EQ(LetterGroups(Keypad::Modern)[9], "wxyz");
    EXPECT_EQ(LetterGroups(Keypad::Classic), LetterGroupTable);
    EXPECT_EQ(DigitLookups(Keypad::Classic), DigitLookupTable);
}

TEST(InsertDash, PutsOneDashAtTheClampedPosition) {
    struct Case {
        std::string_view word;
        std::ptrdiff_t position;
        std::string expected;
    };
    const Case cases[] = {
        {"abc", 0, "-abc"}, {"abc", 1, "a-bc"}, {"abc", 2, "ab-c"},
        {"abc", 3, "abc-"}, {"abc", 5, "abc-"}, {"abc", -1, "-abc"},
        {"", 0, "-"},       {"", 4, "-"},       {"", -1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " @" + std::to_string(c.position));
        EXPECT_EQ(InsertDash(c.word, c.position), c.expected);
    }
}

TEST(IsNumberText, AcceptsOnlyDigitsAndDashes) {
    struct Case {
        std::string text;
        bool expected;
    };
    const Case cases[] = {
        {"", true},  // callers reject empty text before this
        {"--", true},
        {"0123456789-", true},
        {"555-1234", true},
        {"555 1234", false},
        {"555-1234 ", false},
        {"5a", false},
        {"(555)", false},
        {"555\n1234", false},
        {"555\r", false},
        {"+1", false},
        {"\xEF\xBC\x95", false},  // a full-width digit in UTF-8
        {std::string("5\0"
                     "5",
                     3),
         false},  // a NUL must not end the check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(IsNumberText(c.text), c.expected);
    }
}

}  // namespace
}  // namespace tallamor
