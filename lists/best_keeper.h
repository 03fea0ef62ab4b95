#pragma once
// The best N of a stream of items in memory for N of them: a heap whose top
// is the worst kept, so each new item is compared with it once and replaces
// it only when better.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace tallamor {

// better(a, b): a ranks before b; a strict weak order. Items that tie keep
// the ones offered first only if better breaks the tie that way.
template <typename T, typename Better>
class BestKeeper {
  public:
    BestKeeper(std::size_t capacity, Better better) : capacity_(capacity), better_(better) {}

    bool Full() const { return items_.size() == capacity_; }
    // The worst item kept; only when not empty.
    const T& Worst() const { return items_.front(); }

    // Keeps item when fewer than N are kept or it ranks before the worst.
    void Offer(T item) {
        if (capacity_ == 0) return;
        if (!Full()) {
            items_.push_back(std::move(item));
            std::push_heap(items_.begin(), items_.end(), better_);
        } else if (better_(item, items_.front())) {
            std::pop_heap(items_.begin(), items_.end(), better_);
            items_.back() = std::move(item);
            std::push_heap(items_.begin(), items_.end(), better_);
        }
    }

    // The items kept, best first; the keeper is left empty.
    std::vector<T> Take() {
        std::sort_heap(items_.begin(), items_.end(), better_);
        return std::exchange(items_, {});
    }

  private:
    std::size_t capacity_;
    Better better_;
    std::vector<T> items_;  // a heap by better_: the front ranks last
};

}  // namespace tallamor
