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

// Every line of a text on the modern keypad, counted like an odometer over
// the letter groups: the order GenerateWords gives on the classic keypad.
std::string ModernReferenceLines(std::string_view text) {
    std::vector<std::string_view> groups;
    std::ptrdiff_t dash = kNoPosition;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            dash = static_cast<std::ptrdiff_t>(i);
        } else {
            groups.push_back(ModernLetterGroupTable[static_cast<std::size_t>(text[i] - '0')]);
        }
    }
    std::vector<std::size_t> choice(groups.size(), 0);
    std::string lines;
    for (;;) {
        std::string word;
        for (std::size_t g = 0; g < groups.size(); ++g) word += groups[g][choice[g]];
        lines += FinishWord(word, false, dash) + "\n";
        std::size_t g = groups.size();
        while (g > 0 && ++choice[g - 1] == groups[g - 1].size()) choice[--g] = 0;
        if (g == 0) return lines;
    }
}

TEST(WordStream, ModernKeypadPutsFourLettersOn7And9) {
    for (const std::string text : {"7", "9-2", "79", "1-7-0", "2345678923", "9-7777-99"}) {
        const std::string expected = ModernReferenceLines(text);
        const std::size_t line = WordStream::LineLength(text);
        for (std::size_t size :
             {line, 4 * line - 1, 4 * line, 16 * line + 3, std::size_t{1} << 20}) {
            SCOPED_TRACE(text + " buffer " + std::to_string(size));
            std::vector<char> buffer(size);
            std::string all;
            WordStream stream(text, false, buffer, Keypad::Modern);
            for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
                all += block;
            }
            ASSERT_EQ(all, expected);
        }
    }
    std::vector<char> buffer(64);
    EXPECT_EQ(WordStream("7", true, buffer, Keypad::Modern).Next(), "P\nQ\nR\nS\n");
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
