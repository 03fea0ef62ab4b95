#include "rejected_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace tallamor {
namespace {

TEST(RejectedLines, ReportsTheFirstEachThenHowManyMore) {
    RejectedLines rejected(2);
    EXPECT_EQ(rejected.Note(3, "hello", "Not a telephone number"),
              "line 3: Not a telephone number: hello");
    EXPECT_EQ(rejected.More(), "");
    EXPECT_EQ(rejected.Note(9, std::string("a\tb\x1b[2J\xff", 8), "Why"),
              "line 9: Why: a\\x09b\\x1b[2J\\xff");
    EXPECT_EQ(rejected.Note(10, "x", "Why"), "");
    EXPECT_EQ(rejected.More(), "... and 1 more line rejected");
    EXPECT_EQ(rejected.Note(11, "x", "Why"), "");
    EXPECT_EQ(rejected.More(), "... and 2 more lines rejected");
    EXPECT_EQ(rejected.count(), 4u);
}

TEST(RejectedLines, ShowsLongLinesShort) {
    EXPECT_EQ(Printable(std::string(100, '5'), 60), std::string(60, '5') + "...");
    EXPECT_EQ(Printable(std::string(60, '5'), 60), std::string(60, '5'));
}

}  // namespace
}  // namespace tallamor
