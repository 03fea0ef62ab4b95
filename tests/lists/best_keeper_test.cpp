#include "best_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tallamor {
namespace {

// Scores with many ties, broken by input order as the lists of numbers are.
struct Item {
    int score;
    int order;
    bool operator==(const Item&) const = default;
};
struct Better {
    bool operator()(const Item& a, const Item& b) const {
        return a.score != b.score ? a.score > b.score : a.order < b.order;
    }
};

TEST(BestKeeper, KeepsWhatAFullSortPutsFirst) {
    std::mt19937 random(5);
    for (const std::size_t capacity : {1u, 3u, 10u, 100u, 1000u}) {
        for (const std::size_t count : {0u, 1u, 9u, 10u, 11u, 500u}) {
            std::vector<Item> items;
            for (std::size_t i = 0; i < count; ++i)
                items.push_back({static_cast<int>(random() % 7), static_cast<int>(i)});
            BestKeeper<Item, Better> keeper(capacity, Better{});
            for (const Item& item : items) keeper.Offer(item);
            std::sort(items.begin(), items.end(), Better{});
            items.resize(std::min(items.size(), capacity));
            EXPECT_EQ(keeper.Take(), items) << capacity << " of " << count;
        }
    }
}

}  // namespace
}  // namespace tallamor
