// Case mapping and comparison of ASCII letters only, whatever the locale.

#include "ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CompareCase {
    std::string a;
    std::string b;
    bool equal;
};

TEST(EqualsIgnoringAsciiCase, FoldsOnlyAsciiLetters) {
    const CompareCase cases[] = {
        {"", "", true},
        {"Touch Tones", "tOUCH tONES", true},
        {"Embedding", "EMBEDDING", true},
        {"Play", "Pla", false},
        {"Pla", "Play", false},
        {"@[`{", "`{@[", false},  // neighbours of the letters are not letters
        {"[", "{", false},
        {"\xC9t\xC9", "\xE9t\xE9", false},  // bytes beyond ASCII match only themselves
        {"\xC9t\xC9", "\xC9T\xC9", true},
        {std::string("a\0b", 3), std::string("A\0B", 3), true},
        {std::string("a\0b", 3), "a", false},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " vs " + testing::PrintToString(c.b));
        EXPECT_EQ(tallamor::EqualsIgnoringAsciiCase(c.a, c.b), c.equal);
        EXPECT_EQ(tallamor::EqualsIgnoringAsciiCase(c.b, c.a), c.equal);
    }
}

}  // namespace
