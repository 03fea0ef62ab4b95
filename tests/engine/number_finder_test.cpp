#include "number_finder.h"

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(FindNumber(c.text), c.expected);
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
