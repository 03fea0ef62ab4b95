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
