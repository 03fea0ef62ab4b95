#include "word_count.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tallamor {
namespace {

// Decimal digits, most significant first, multiplied by 3 the schoolbook way.
void TimesThree(std::string& decimal) {
    int carry = 0;
    for (auto it = decimal.rbegin(); it != decimal.rend(); ++it) {
        const int value = (*it - '0') * 3 + carry;
        *it = char('0' + value % 10);
        carry = value / 10;
    }
    if (carry > 0) decimal.insert(decimal.begin(), char('0' + carry));
}

TEST(CountWords, KnownCounts) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", "0"},
        {"---", "0"},
        {"0", "1"},
        {"1-0-1", "1"},
        {"2", "3"},
        {"23", "9"},
        {"1-800-2", "9"},
        {"555-1234", "729"},
        {std::string(19, '9'), "1162261467"},  // 3^19, the largest single multiplier
        {std::string(20, '9'), "3486784401"},
        {std::string(40, '2'), "12157665459056928801"},  // beyond 64 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CountWords(c.text), c.expected);
    }
}

TEST(CountWords, ModernKeypadCountsFourLettersOn7And9) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"7", "4"},
        {"9-8", "12"},
        {"1-0", "1"},
        {"---", "0"},
        {"555-1234", "729"},
        {"555-7979", "6912"},                           // 3^3 * 4^4
        {std::string(15, '7'), "1073741824"},           // 4^15, the largest single multiplier
        {std::string(30, '9'), "1152921504606846976"},  // 4^30
        {std::string(20, '9') + std::string(20, '2'), "3833759992447475122176"},  // 4^20 * 3^20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CountWords(c.text, Keypad::Modern), c.expected);
    }
}

TEST(CountWords, MatchesSchoolbookPowersOfThree) {
    // Every letter-digit count up to 400, with 0, 1 and dashes mixed in that
    // must not count.
    std::string expected = "1";
    std::string text = "10-";
    for (int k = 0; k <= 400; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(CountWords(text), expected);
        ASSERT_EQ(CountLetterDigits(text), static_cast<std::size_t>(k));
        text += (k % 7 == 3) ? "2-0" : std::string(1, char('2' + k % 8));
        TimesThree(expected);
    }
}

TEST(CountWords, HandlesAVeryLongText) {
    std::string text;
    std::string expected = "1";
    for (int i = 0; i < 5000; ++i) {
        text += "9-01";
        TimesThree(expected);
    }
    EXPECT_EQ(CountWords(text), expected);
}

// What messages show: the exact count while it fits in 64 bits, a power beyond.
TEST(ReadableWordCount, ExactUpToFortyLetterDigitsThenAPowerOfThree) {
    const std::pair<std::size_t, std::string> cases[] = {
        {0, "1"},     {15, "14348907"},     {40, "12157665459056928801"},
        {41, "3^41"}, {131000, "3^131000"},
    };
    for (const auto& [letterDigits, expected] : cases) {
        SCOPED_TRACE(letterDigits);
        EXPECT_EQ(ReadableWordCount(letterDigits), expected);
    }
}

}  // namespace
}  // namespace tallamor
