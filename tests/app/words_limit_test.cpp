// What Words lists and what it refuses: at most 15 letter digits, and at most
// twice the characters of the longest such list, as a plain table.

#include "words_limit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::string Digits(std::size_t count, char digit) {
    return std::string(count, digit);
}

struct LimitCase {
    const char* name;
    std::string number;
    std::optional<std::string> refusal;  // nothing: the words are listed
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kTooManyDigits = "This number has too many digits to list its words.";

class WordsRefusalTest : public testing::TestWithParam<LimitCase> {};

TEST_P(WordsRefusalTest, ListsUpTo15LetterDigitsAndTwiceTheLongestListsCharacters) {
    EXPECT_EQ(WordsRefusal(GetParam().number), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordsRefusalTest,
    testing::Values(
        LimitCase{"OneDigit", "2", std::nullopt},
        LimitCase{"FifteenLetterDigits", Digits(15, '9'), std::nullopt},
        LimitCase{"SixteenLetterDigits", Digits(16, '2'),
                  "This number gives 43046721 words; at most 14348907 words (15 digits from 2 to "
                  "9) can be listed."},
        LimitCase{"ThirtyOneLetterDigits", Digits(31, '7'),
                  "This number gives 617673396283947 words; at most 14348907 words (15 digits "
                  "from 2 to 9) can be listed."},
        // 15 letter digits: each of the 3^15 words may have 30 characters.
        LimitCase{"FifteenLetterDigitsAndFifteenZeros", Digits(15, '2') + Digits(15, '0'),
                  std::nullopt},
        LimitCase{"FifteenLetterDigitsAndSixteenZeros", Digits(15, '2') + Digits(16, '0'),
                  kTooManyDigits},
        LimitCase{"DashesAreNoDigits", "-" + Digits(15, '2') + "-" + Digits(15, '1') + "-",
                  std::nullopt},
        // 13 letter digits: a ninth of the words, each up to 270 characters.
        LimitCase{"ThirteenLetterDigitsIn270", Digits(257, '1') + Digits(13, '5'), std::nullopt},
        LimitCase{"ThirteenLetterDigitsIn271", Digits(258, '1') + Digits(13, '5'), kTooManyDigits}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
