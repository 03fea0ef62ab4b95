#include "progress_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = ProgressLine::Clock;

TEST(ProgressLine, ShowsAfterASecondRedrawsNowAndThenAndClearsAtTheEnd) {
    std::ostringstream out;
    const Clock::time_point start{};
    {
        ProgressLine line(out, true, start);
        line.Update(90000, 0, 0, start + 900ms);
        EXPECT_EQ(out.str(), "");  // short runs show nothing
        line.Update(200000, 0, 0, start + 2s);
        EXPECT_EQ(out.str(), "\r\033[K200,000 numbers, 100,000 a second");
        line.Update(210000, 0, 0, start + 2100ms);
        EXPECT_EQ(out.str(), "\r\033[K200,000 numbers, 100,000 a second");  // too soon
        line.Update(300000, 250, 1000, start + 3s);
        EXPECT_TRUE(
            out.str().ends_with("\r\033[K300,000 numbers, 100,000 a second, about 9 s left"))
            << out.str();
    }
    EXPECT_TRUE(out.str().ends_with("left\r\033[K"));  // taken off at the end

    std::ostringstream piped;
    {
        ProgressLine line(piped, false, start);  // not a terminal, or --quiet
        line.Update(300000, 0, 0, start + 10s);
    }
    EXPECT_EQ(piped.str(), "");
}

TEST(ProgressText, SaysTheTimeLeftInUnitsPeopleRead) {
    const struct {
        std::size_t numbers;
        double seconds;
        std::uint64_t read, total;
        std::string text;
    } cases[] = {
        {1, 1, 0, 0, "1 number, 1 a second"},
        {1234567, 2, 0, 0, "1,234,567 numbers, 617,283 a second"},
        {1000, 10, 1, 10, "1,000 numbers, 100 a second, about 1 min 30 s left"},
        {1000, 100, 1, 100, "1,000 numbers, 10 a second, about 2 h 45 min left"},
        {1000, 1, 0, 100, "1,000 numbers, 1,000 a second"},  // nothing read yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgressText(c.numbers, c.seconds, c.read, c.total), c.text);
}

}  // namespace
