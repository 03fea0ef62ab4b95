#include "entry_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keypad_engine.h"
#include "vanity_fixture.h"
#include "wholly_spelled.h"

namespace tallamor {
namespace {

using testing_support::FixtureDictionary;

struct EntryCase {
    std::string entry;
    std::vector<std::string> words;  // the entry's characters each word spans
    bool wholly;
    std::size_t minLength = 2;
};

TEST(SplitEntry, FindsTheWordsOfOneEntryAsSpellingsRankThem) {
    const EntryCase cases[] = {
        {"call-me", {"call", "me"}, true},
        {"CALL-ME", {"CALL", "ME"}, true},
        {"JJJ-1ADG", {}, false},
        {"10flowers", {"flowers"}, true},
        {"1t00flowers", {"flowers"}, false},
        {"flow-ers", {"flow-ers"}, true},  // one word beats two; a dash does not split a word
        {"ballme", {"ball", "me"}, true},
        {"callxme", {"call", "me"}, false},
        {"cbllme", {"me"}, false},
        {"0-1", {}, false},  // no letters: nothing to spell
        {"", {}, false},
        {"a-me", {"me"}, false},
        {"a-me", {"a", "me"}, true, 1},
        {"quiz", {}, false},  // no q on the classic keypad
        {"wonzoo", {"won"}, false},
    };
    const Dictionary dictionary = FixtureDictionary();
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry + " min " + std::to_string(c.minLength));
        const EntrySplit split = SplitEntry(dictionary, c.entry, c.minLength);
        std::vector<std::string> spans;
        for (const EntryWord& word : split.words) {
            spans.push_back(c.entry.substr(word.start, word.length));
            std::string letters = spans.back();
            std::erase(letters, '-');
            ToLowerAscii(letters);
            EXPECT_EQ(dictionary.Word(word.word), letters);
        }
        EXPECT_EQ(spans, c.words);
        EXPECT_EQ(split.whollySpelled, c.wholly);
    }
}

// Every entry the number gives, through SplitEntry: the wholly spelled ones.
std::vector<std::string> SlowWhollySpelled(const Dictionary& dictionary, std::string_view number,
                                           std::size_t minLength) {
    std::vector<std::string> entries;
    for (std::string_view word : GenerateWords(number).words) {
        if (SplitEntry(dictionary, word, minLength).whollySpelled) entries.emplace_back(word);
    }
    return entries;
}

TEST(WhollySpelledEntries, AreTheEntriesSplitEntryCallsWhollySpelled) {
    const Dictionary dictionary = FixtureDictionary(60);
    for (const std::string number : {"2255-63", "3569377", "1-800-356-9377", "227-4669", "2-63",
                                     "966", "0-1", "2", "22550", "2255-0-2255", "639-2277"}) {
        for (std::size_t minLength : {1u, 2u, 3u}) {
            SCOPED_TRACE(number + " min " + std::to_string(minLength));
            const WhollySpelled fast = WhollySpelledEntries(dictionary, number, minLength, 100000);
            EXPECT_TRUE(fast.complete);
            const std::vector<std::string> listed(fast.entries.begin(), fast.entries.end());
            EXPECT_EQ(listed, SlowWhollySpelled(dictionary, number, minLength));
        }
    }
}

TEST(WhollySpelledEntries, StopAtTheMostAskedFor) {
    const Dictionary dictionary = FixtureDictionary(60);
    // call, ball, balk around a 0: 3 x 3 entries.
    EXPECT_EQ(WhollySpelledEntries(dictionary, "2255-0-2255", 2, 9).entries.size(), 9u);
    const WhollySpelled capped = WhollySpelledEntries(dictionary, "2255-0-2255", 2, 8);
    EXPECT_FALSE(capped.complete);
    EXPECT_TRUE(capped.entries.empty());
    EXPECT_THROW(WhollySpelledEntries(dictionary, "22 55", 2, 9), std::invalid_argument);
}

}  // namespace
}  // namespace tallamor
