#include "list_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts Contents(const ListStore& store) {
    Texts texts;
    for (std::size_t i = 0; i < store.size(); ++i) texts.emplace_back(store.at(i));
    return texts;
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;
};

TEST(ListStoreCompare, FoldsOnlyAsciiLetters) {
    const CompareCase cases[] = {
        {"abc", "ABC", 0},
        {"a", "B", -1},
        {"Z", "a", 1},
        {"", "a", -1},
        {"", "", 0},
        {"ab", "a", 1},
        {"_", "a", -1},        // '_' sits between the upper and
                               // lower letters in ASCII
        {"[", "A", -1},        // and so does '['
        {"\xC3\xA9", "z", 1},  // bytes above ASCII sort after letters
    };
    for (const auto& c : cases) {
        const int result = ListStore::Compare(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        const int reverse = ListStore::Compare(c.b, c.a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

struct SortedCase {
    const char* name;
    Texts added;
    Texts expected;
};

TEST(ListStoreAddSorted, OrdersWithoutCaseAndKeepsEqualEntriesInArrivalOrder) {
    const SortedCase cases[] = {
        {"ignores case", {"b", "C", "a"}, {"a", "b", "C"}},
        {"equal entries in arrival order", {"ab", "AB", "Ab"}, {"ab", "AB", "Ab"}},
        {"equal entries inserted before later ones",
         {"z", "ab", "m", "AB", "aB"},
         {"ab", "AB", "aB", "m", "z"}},
        {"prefixes first", {"abc", "ab", "a"}, {"a", "ab", "abc"}},
        {"empty entries", {"b", "", "a", ""}, {"", "", "a", "b"}},
        {"punctuation by byte value", {"a", "_", "B"}, {"_", "a", "B"}},
    };
    for (const auto& c : cases) {
        ListStore store;
        for (const auto& text : c.added) store.AddSorted(text);
        EXPECT_EQ(Contents(store), c.expected) << c.name;
    }
}

TEST(ListStoreAddSorted, ReturnsTheIndexOfTheNewEntry) {
    ListStore store;
    EXPECT_EQ(store.AddSorted("m"), 0u);
    EXPECT_EQ(store.AddSorted("a"), 0u);
    EXPECT_EQ(store.AddSorted("M"), 2u);
    EXPECT_EQ(store.AddSorted("z"), 3u);
    EXPECT_EQ(store.at(2), "M");
}

TEST(ListStoreInsertAt, NeverSortsAndClampsToTheEnd) {
    ListStore store;
    EXPECT_EQ(store.InsertAt(0, "c"), 0u);
    EXPECT_EQ(store.InsertAt(1, "a"), 1u);
    EXPECT_EQ(store.InsertAt(0, "b"), 0u);
    EXPECT_EQ(store.InsertAt(100, "z"), 3u);
    EXPECT_EQ(Contents(store), (Texts{"b", "c", "a", "z"}));
}

TEST(ListStoreErase, RemovesOneEntryAndRefusesMissingOnes) {
    ListStore store;
    for (const char* text : {"a", "b", "c"}) store.AddSorted(text);
    EXPECT_FALSE(store.Erase(3));
    EXPECT_TRUE(store.Erase(1));
    EXPECT_EQ(Contents(store), (Texts{"a", "c"}));
    EXPECT_TRUE(store.Erase(1));
    EXPECT_TRUE(store.Erase(0));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.Erase(0));
}

TEST(ListStoreClear, EmptiesTheStoreAndLeavesItUsable) {
    ListStore store;
    for (int i = 0; i < 1000; ++i) store.AddSorted("entry" + std::to_string(i));
    store.Erase(5);
    store.Clear();
    EXPECT_EQ(store.size(), 0u);
    store.InsertAt(0, "x");  // right after a delete at 0 would have reused a slot
    store.AddSorted("A");
    EXPECT_EQ(Contents(store), (Texts{"A", "x"}));
}

// A cleared list keeps its memory for the next: a smaller next list takes
// nothing more, and one with a text longer than any kept chunk reads back
// whole all the same.
TEST(ListStoreClear, AListFilledAgainReusesTheMemoryItKept) {
    ListStore store;
    const auto fill = [&](const Texts& texts) {
        store.Clear();
        for (const std::string& text : texts) store.InsertAt(store.size(), text);
        EXPECT_EQ(Contents(store), texts);
    };
    Texts first;
    for (int i = 0; i < 200000; ++i) first.push_back("first" + std::to_string(i));
    fill(first);
    const std::size_t held = store.MemoryUsed();
    store.Clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.MemoryUsed(), held);

    Texts second;
    for (int i = 0; i < 150000; ++i) second.push_back("2nd" + std::to_string(i * 7));
    fill(second);
    EXPECT_EQ(store.MemoryUsed(), held);

    second.insert(second.begin() + 1000, std::string(3 << 20, 'z'));
    fill(second);
}

// Replacing every entry by deleting it and inserting the new text at the same
// index, as the list's re-casing does; the new text may be shorter, as long or
// longer than the old one.
TEST(ListStoreReplaceInPlace, KeepsPositionsOverManyEntries) {
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    const std::vector<std::string (*)(const std::string&)> rewrites = {
        [](const std::string& s) { return s.substr(0, s.size() / 2); },
        [](const std::string& s) { return s + "-longer"; },
        [](const std::string&) { return std::string(); },
    };
    ListStore store;
    Texts model;
    for (int i = 0; i < 20000; ++i) {
        model.push_back("word" + std::to_string(i * 7919 % 20000));  // out of order
        store.AddSorted(model.back());
    }
    std::stable_sort(model.begin(), model.end(), [](const std::string& a, const std::string& b) {
        return ListStore::Compare(a, b) < 0;
    });
    ASSERT_EQ(Contents(store), model);
    for (auto& text : model) text = upper(text);
    for (std::size_t i = 0; i < store.size(); ++i) {
        const std::string text(store.at(i));
        ASSERT_TRUE(store.Erase(i));
        store.InsertAt(i, upper(text));
    }
    ASSERT_EQ(Contents(store), model);

    for (auto rewrite : rewrites) {
        for (auto& text : model) text = rewrite(text);
        for (std::size_t i = 0; i < store.size(); ++i) {
            const std::string text(store.at(i));
            store.Erase(i);
            store.InsertAt(i, rewrite(text));
        }
        ASSERT_EQ(Contents(store), model);
    }
}

TEST(ListStoreErase, CompactionAfterManyDeletionsKeepsTheRightTexts) {
    ListStore store;
    Texts model;
    for (int i = 0; i < 6000; ++i) {
        const std::string text =
            std::to_string(i) + std::string(400, static_cast<char>('a' + i % 26));
        store.InsertAt(store.size(), text);
        model.push_back(text);
    }
    const std::size_t before = store.MemoryUsed();
    std::mt19937 random(7);
    while (model.size() > 1000) {
        const std::size_t index = random() % model.size();
        ASSERT_TRUE(store.Erase(index));
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
    }
    EXPECT_LT(store.MemoryUsed(), before);  // the deleted texts' room was given back
    ASSERT_EQ(Contents(store), model);
    store.InsertAt(500, "after");
    model.insert(model.begin() + 500, "after");
    EXPECT_EQ(Contents(store), model);
}

// Random inserts, deletes and replacements, checked against a plain vector.
// A sorted list only ever gets sorted inserts and re-cased replacements (so it
// stays sorted); an unsorted one gets inserts and replacements anywhere.
TEST(ListStoreRandomized, MatchesAVectorModel) {
    for (const bool sorted : {true, false}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        std::mt19937 random(20240611);
        const auto randomText = [&] {
            const std::size_t length = random() % 8 == 0 ? 3000 + random() % 3000 : random() % 6;
            std::string text(length, ' ');
            for (char& c : text) c = "aAbB_-"[random() % 6];
            return text;
        };
        const auto flipCase = [](std::string text) {
            for (char& c : text) c = static_cast<char>(c ^ (std::isalpha(c) ? 0x20 : 0));
            return text;
        };

        ListStore store;
        Texts model;
        bool compacted = false;  // the store gave memory back at least once
        for (int step = 0; step < 40000; ++step) {
            // Phases of growth and of mostly deletions, so that compaction happens.
            const bool shrinking = (step / 4000) % 2 == 1;
            const auto op = random() % 10;
            const std::size_t memoryBefore = store.MemoryUsed();
            if (op < (shrinking ? 2u : 5u)) {
                const std::string text = randomText();
                std::size_t at = 0;
                if (sorted) {
                    at = static_cast<std::size_t>(
                        std::upper_bound(model.begin(), model.end(), text,
                                         [](const std::string& a, const std::string& b) {
                                             return ListStore::Compare(a, b) < 0;
                                         }) -
                        model.begin());
                    ASSERT_EQ(store.AddSorted(text), at) << "step " << step;
                } else {
                    const std::size_t index = random() % (model.size() + 2);
                    at = std::min(index, model.size());
                    ASSERT_EQ(store.InsertAt(index, text), at) << "step " << step;
                }
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), text);
            } else if (op < (shrinking ? 9u : 8u)) {
                const std::size_t index = random() % (model.size() + 1);
                ASSERT_EQ(store.Erase(index), index < model.size()) << "step " << step;
                if (index < model.size()) {
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
                }
            } else if (!model.empty()) {
                const std::size_t index = random() % model.size();
                const std::string text = sorted ? flipCase(model[index]) : randomText();
                store.Erase(index);
                store.InsertAt(index, text);
                model[index] = text;
            }
            if (store.MemoryUsed() < memoryBefore) {
                compacted = true;
                ASSERT_EQ(Contents(store), model) << "after compaction at step " << step;
            }
            if (step % 997 == 0) {
                ASSERT_EQ(Contents(store), model) << "step " << step;
            }
        }
        EXPECT_EQ(Contents(store), model);
        EXPECT_TRUE(compacted);
    }
}

}  // namespace
