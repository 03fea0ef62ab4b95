#include "word_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "word_generator.h"

namespace tallamor {
namespace {

std::string ReferenceLines(std::string_view text, bool upper) {
    const GeneratedWords generated = GenerateWords(text);
    std::string lines;
    for (std::string_view w : generated.words) {
        lines += FinishWord(w, upper, generated.dashPosition);
        lines += '\n';
    }
    return lines;
}

// Drains a stream into one string, checking each block on the way.
std::string Drain(std::string_view text, bool upper, std::vector<char>& buffer) {
    const std::size_t lineLength = WordStream::LineLength(text);
    WordStream stream(text, upper, buffer);
    std::string all;
    for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
        EXPECT_EQ(block.data(), buffer.data());
        EXPECT_LE(block.size(), buffer.size());
        EXPECT_EQ(block.size() % lineLength, 0u);
        all += block;
    }
    EXPECT_TRUE(stream.Next().empty()) << "a finished stream stays finished";
    return all;
}

TEST(WordStream, GivesExactlyTheFinishedWordsForAnyBufferSize) {
    const std::string texts[] = {
        "0",
        "1",
        "10",
        "0-1",
        "2",
        "23",
        "2-",
        "-2",
        "2--3",
        "1-800-2",
        "55-5-12",
        "555-1234",
        "--2-3--",
        "2---",
        "1-0-23----",
        "0-",
        "-",
        "---",
        "",
        "9",
        "2345678923",
        "9-87654321-0",
        "7777777777",
        "1-1-1-1-987",
        "0000000000-",
    };
    for (const std::string& text : texts) {
        const std::size_t line = WordStream::LineLength(text);
        const std::size_t unit = std::max<std::size_t>(line, 1);  // 0 for dashes only
        // One line, odd sizes around whole blocks of 3^n lines, and a buffer
        // large enough for everything.
        const std::size_t sizes[] = {unit,         unit + 1,     2 * unit - 1, 3 * unit,
                                     3 * unit + 2, 9 * unit - 1, 27 * unit,    100 * unit + 5,
                                     4099,         1 << 20};
        for (bool upper : {false, true}) {
            const std::string expected = ReferenceLines(text, upper);
            for (std::size_t size : sizes) {
                SCOPED_TRACE(text + (upper ? " upper" : "") + " buffer " + std::to_string(size));
                std::vector<char> buffer(std::max(size, line));
                ASSERT_EQ(Drain(text, upper, buffer), expected);
            }
        }
    }
}

TEST(WordStream, LineLengthIsTheFinishedWordWithItsLineFeed) {
    struct Case {
        std::string text;
        std::size_t expected;
    };
    const Case cases[] = {{"23", 3}, {"2-", 3},  {"1-800-2", 7}, {"2---", 3},
                          {"0", 2},  {"---", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WordStream::LineLength(c.text), c.expected);
    }
}

TEST(WordStream, RefusesABufferSmallerThanOneLine) {
    for (const auto& [text, size] : {std::pair{"23", 2}, {"1-800-2", 6}, {"2", 1}, {"2", 0}}) {
        SCOPED_TRACE(text);
        std::vector<char> buffer(static_cast<std::size_t>(size));
        EXPECT_THROW(WordStream(text, false, buffer), std::length_error);
    }
}

TEST(WordStream, TextWithoutDigitsNeedsNoBuffer) {
    for (const char* text : {"", "-", "---"}) {
        SCOPED_TRACE(text);
        WordStream stream(text, false, {});
        EXPECT_TRUE(stream.Next().empty());
    }
}

TEST(WordStream, RefusesTextThatIsNoNumber) {
    std::vector<char> buffer(64);
    EXPECT_ANY_THROW(WordStream("5a", false, buffer));
    EXPECT_ANY_THROW(WordStream::LineLength("555 1234"));
}

}  // namespace
}  // namespace tallamor
