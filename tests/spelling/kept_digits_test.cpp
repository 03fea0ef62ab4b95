// Digits kept that read well: the exchange before one word that ends the
// number, and runs easy to remember in themselves; and a local number's
// exchange, which its holder did not choose.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hand_set_weights.h"
#include "spelling_parts.h"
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

// North America hands out the easily recognised area codes (the last two
// digits alike) whole; every other area code is where the number is.
TEST(KeptDigits, LocalNumbersAreThoseOfAGeographicAreaCode) {
    const struct {
        const char* digits;
        std::optional<std::size_t> kept;
        bool local;
    } cases[] = {
        {"16172738255", {}, true},  {"6172738255", {}, true},  {"14192437433", {}, true},
        {"18003569377", {}, false}, {"8883569377", {}, false}, {"19005551234", {}, false},
        {"5002731234", {}, false},  {"2738255", {}, false},    {"442079460000", 2, false},
        {"16172738255", 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLocalNumber(c.digits, c.kept), c.local) << c.digits;
}

TEST(KeptDigits, LettersOverALocalNumbersExchangeAreCounted) {
    std::vector<WordListText> lists;
    lists.push_back({"talk\nare\nbare\n", 0});
    const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic);
    SpellingOptions options = HandSet();
    options.limit = 10;
    const struct {
        const char* number;
        const char* spelling;
        double exchangeLetters;
    } cases[] = {
        {"617-273-8255", "617-ARE-TALK", 3},
        {"617-273-8255", "617-273-TALK", 0},
        {"617-322-7325", "617-3-BARE-25", 2},     // a word across the exchange's end
        {"1-800-273-8255", "1-800-ARE-TALK", 0},  // toll-free: chosen whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        std::string digits = c.number;
        std::erase(digits, '-');
        const PathNumber number(c.number, FixedDigits(digits, {}, false),
                                IsLocalNumber(digits, {}));
        bool found = false;
        for (const Spelling& spelling : FindSpellings(dictionary, c.number, options)) {
            if (spelling.text != c.spelling) continue;
            found = true;
            EXPECT_EQ(SpellingParts(dictionary, number, spelling)[ValueFeature::LocalExchange],
                      c.exchangeLetters);
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace tallamor
