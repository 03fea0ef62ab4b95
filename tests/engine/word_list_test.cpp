#include "word_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace tallamor {
namespace {

std::vector<std::string> Items(const WordList& list) {
    return {list.begin(), list.end()};
}

WordList Make(std::initializer_list<std::string_view> words) {
    WordList list;
    for (std::string_view w : words) list.push_back(w);
    return list;
}

TEST(WordList, KeepsWordsInOrderWithTheirWidth) {
    WordList list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.width(), 0u);
    list.push_back("ab");
    list.push_back('c', "d");
    list.push_back("ef");
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.width(), 2u);
    EXPECT_EQ(list[1], "cd");
    EXPECT_EQ(list.end() - list.begin(), 3);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"ab", "cd", "ef"}));
}

TEST(WordList, RefusesAWordOfAnotherWidthAndStaysIntact) {
    WordList list = Make({"abc", "def"});
    EXPECT_THROW(list.push_back("gh"), std::invalid_argument);
    EXPECT_THROW(list.push_back('g', "hij"), std::invalid_argument);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"abc", "def"}));

    WordList other = Make({"x"});
    EXPECT_THROW(list.append(std::move(other)), std::invalid_argument);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"abc", "def"}));
}

TEST(WordList, AppendAdoptsIntoAnEmptyListAndConcatenatesOtherwise) {
    WordList list;
    list.append(Make({"ab", "cd"}));
    EXPECT_EQ(list.width(), 2u);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"ab", "cd"}));

    WordList more = Make({"ef"});
    list.append(std::move(more));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"ab", "cd", "ef"}));

    list.append(WordList{});  // nothing to add
    EXPECT_EQ(list.size(), 3u);
}

// Both grow the list in place, each word moved over the old ones: every
// width (the copy has a path for each size) with and without room reserved
// must come out as a plain copy would.
TEST(WordList, PrefixingInPlaceGivesWhatACopyWould) {
    for (const std::size_t width : {1u, 3u, 7u, 8u, 12u, 17u, 40u}) {
        for (const bool reserved : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (reserved ? " reserved" : ""));
            std::vector<std::string> words;
            for (char c = 'a'; c < 'f'; ++c) {
                std::string word(width, c);
                word.back() = static_cast<char>('0' + width % 10);
                words.push_back(word);
            }
            const auto make = [&](std::size_t room) {
                WordList list;
                list.reserve(room, width + 9);
                for (const std::string& word : words) list.push_back(word);
                return list;
            };
            for (const std::string letters : {"x", "xyz", "wxyz"}) {
                WordList list = make(reserved ? words.size() * letters.size() : 0);
                list.prefix_each(letters);
                std::vector<std::string> expected;
                for (const char letter : letters) {
                    for (const std::string& word : words) expected.push_back(letter + word);
                }
                EXPECT_EQ(Items(list), expected) << letters;
                EXPECT_EQ(list.width(), width + 1);
            }
            for (const std::string prefix : {"0", "011", "101010101"}) {
                WordList list = make(reserved ? words.size() : 0);
                list.prepend_to_each(prefix);
                std::vector<std::string> expected;
                for (const std::string& word : words) expected.push_back(prefix + word);
                EXPECT_EQ(Items(list), expected) << prefix;
            }
        }
    }
    WordList list = Make({"ab", "cd"});
    list.prefix_each("");
    EXPECT_TRUE(list.empty());
}

TEST(WordList, ClearAllowsANewWidth) {
    WordList list = Make({"abc"});
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.width(), 0u);
    list.push_back("z");
    EXPECT_EQ(Items(list), (std::vector<std::string>{"z"}));
}

}  // namespace
}  // namespace tallamor
