// Digits kept that read well: the exchange before one word that ends the
// number, and runs easy to remember in themselves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand_set_weights.h"
#include "spelling_value.h"
#include "spellings.h"
#include "word_lists.h"

namespace tallamor {
namespace {

TEST(KeptDigits, RunsEasyToRememberInThemselves) {
    const struct {
        const char* run;
        bool memorable;
    } cases[] = {
        {"222", true},   {"7777", true}, {"1234", true},  {"4321", true},
        {"5000", true},  {"000", true},  {"22", false},   {"1235", false},
        {"0500", false}, {"890", false}, {"2020", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MemorableDigits(c.run), c.memorable) << c.run;
}

TEST(KeptDigits, TheExchangeKeptBeforeOneWordRanksAsPeopleAdvertiseIt) {
    std::vector<WordListText> lists;
    lists.push_back({"talk\nare\ntips\ncab\nabc\nflowers\nflow\ncool\njkl\n", 0});
    const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic);
    const struct {
        const char* number;
        const char* best;
    } cases[] = {
        {"617-273-8255", "617-273-TALK"},      // not ARE-TALK: a filler over the exchange
        {"617-222-8477", "617-222-TIPS"},      // nor CAB-TIPS
        {"617-555-2665", "617-555-COOL"},      // nor JKL-COOL
        {"1-800-356-9377", "1-800-FLOWERS"},   // one word over all seven digits still leads
        {"1-800-356-9372", "1-800-FLOW-372"},  // a word and digits after it: nothing added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::vector<Spelling> spellings = FindSpellings(dictionary, c.number, HandSet());
        ASSERT_FALSE(spellings.empty());
        EXPECT_EQ(spellings.front().text, c.best);
    }
}

}  // namespace
}  // namespace tallamor
