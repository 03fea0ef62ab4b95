#include "number_finder.h"

#include "number_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace tallamor {
namespace {

TEST(FindNumber, MapsLettersToKeysAndKeepsTheLastDash) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Hello", "43556"},
        {"HELLO", "43556"},
        {"call-me", "2255-63"},
        {"555-1234", "555-1234"},
        {"1-800-KEYPAD", "18005-39723"},
        {"Zebra-Quiz", "32728-4"},  // q and z have no key; the dash index is the entered one
        {"a b", "22"},
        {"qz", ""},
        {"", ""},
        {"-", "-"},
        {"a-", "2-"},
        {"-a", "-2"},
        {"x--y", "99-"},
        {"0123456789", "0123456789"},
        {"abcdefghijklmnoprstuvwxy", "222333444555666777888999"},
        {std::string("4\0"
                     "5",
                     3),
         "45"},                      // NUL is dropped, not an end
        {"\xC3\xA9t\xC3\xA9", "8"},  // bytes above 127 are dropped
        {"a\x80-b", "22-"},
        // Positions count characters: a UTF-8 sequence is one, a stray byte one each.
        {"Cafe-bar", "2233-227"},
        {"Caf\xC3\xA9-bar", "2232-27"},
        {"Caf\xE2\x82\xAC-bar", "2232-27"},
        {"\xF0\x9F\x98\x80-a", "2-"},
        {"\xC3-ab", "2-2"},              // a lead byte with no continuation
        {"\xE2\x82-ab", "22-"},          // a sequence cut short: one position a byte
        {"\xC0\xAF-ab", "22-"},          // an overlong form is no character
        {"\xED\xA0\x80-aaad", "222-3"},  // nor is a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(FindNumber(c.text), c.expected);
    }
}

// The stream gives what FindNumber gives, however the text is cut into pieces.
TEST(NumberStream, MatchesFindNumberForAnyPieces) {
    const std::string long_digits((1 << 20) + 100'000,
                                  'b');  // held past a megabyte: a temporary file
    const std::string texts[] = {
        "Hello",
        "call-me",
        "1-800-KEYPAD",
        "x--y",
        "-",
        "",
        "a-b-c",
        "Caf\xC3\xA9-bar",
        "\xE2\x82-ab",
        "\xF0\x9F\x98\x80-a",
        "ab-\xC3",
        "q-z-q",
        "x-" + long_digits + "-cd",
        "x-" + long_digits,
        "a-" + long_digits + "-" + long_digits,
    };
    for (const std::size_t piece : {1u, 2u, 3u, 7u, 1u << 16}) {
        std::string all, expected;
        NumberStream stream([&](std::string_view out) { all += out; });
        for (const std::string& text : texts) {
            for (std::size_t at = 0; at < text.size(); at += piece) {
                stream.Feed(std::string_view(text).substr(at, piece));
            }
            stream.EndLine();
            expected += FindNumber(text) + "\n";
        }
        EXPECT_TRUE(all == expected) << "pieces of " << piece;
    }
}

TEST(FindNumber, ModernKeypadGivesQAndZTheirKeys) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Zebra-Quiz", "93272-7849"},
        {"qz", "79"},
        {"call-me", "2255-63"},
        {"abcdefghijklmnopqrstuvwxyz", "22233344455566677778889999"},
        {"1-800-KEYPAD", "18005-39723"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindNumber(c.text, Keypad::Modern), c.expected);
    }
}

}  // namespace
}  // namespace tallamor
