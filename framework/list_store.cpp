#include "list_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kChunkBytes = 1 << 20;

unsigned char Folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

int ListStore::Compare(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string_view ListStore::at(std::size_t index) const {
    const Record& r = record(index);
    if (r.length == 0) return {};
    return {chunks_[r.chunk].get() + r.offset, r.length};
}

void ListStore::GrowGap(std::size_t extra) {
    // Doubling keeps appends amortised O(1); the gap stays where it is.
    const std::size_t tail = records_.size() - gapEnd_;
    const std::size_t newSize = std::max(records_.size() * 2, records_.size() + extra);
    records_.resize(newSize);
    std::memmove(records_.data() + newSize - tail, records_.data() + gapEnd_,
                 tail * sizeof(Record));
    gapEnd_ = newSize - tail;
}

void ListStore::MoveGapTo(std::size_t index) {
    if (index < gapStart_) {
        const std::size_t count = gapStart_ - index;
        std::memmove(records_.data() + gapEnd_ - count, records_.data() + index,
                     count * sizeof(Record));
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (index > gapStart_) {
        const std::size_t count = index - gapStart_;
        std::memmove(records_.data() + gapStart_, records_.data() + gapEnd_,
                     count * sizeof(Record));
        gapStart_ += count;
        gapEnd_ += count;
    }
}

ListStore::Record ListStore::StoreText(std::string_view text) {
    if (text.size() > UINT32_MAX) throw std::length_error("list entry too long");
    const auto length = static_cast<std::uint32_t>(text.size());
    liveBytes_ += length;
    if (length == 0) return {0, 0, 0};
    if (chunks_.empty() || usedInLastChunk_ + length > chunkSizes_.back()) {
        const std::size_t size = std::max<std::size_t>(kChunkBytes, length);
        chunks_.push_back(std::make_unique<char[]>(size));
        chunkSizes_.push_back(static_cast<std::uint32_t>(size));
        usedInLastChunk_ = 0;
    }
    const Record r{static_cast<std::uint32_t>(chunks_.size() - 1),
                   static_cast<std::uint32_t>(usedInLastChunk_), length};
    std::memcpy(chunks_.back().get() + usedInLastChunk_, text.data(), length);
    usedInLastChunk_ += length;
    return r;
}

std::size_t ListStore::AddSorted(std::string_view text) {
    const std::size_t count = size();
    // Fast path: entries that arrive in order go to the end.
    if (count == 0 || Compare(text, at(count - 1)) >= 0) return InsertAt(count, text);
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (Compare(text, at(mid)) < 0) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return InsertAt(low, text);
}

std::size_t ListStore::InsertAt(std::size_t index, std::string_view text) {
    index = std::min(index, size());
    Record r{};
    if (haveFreedSlot_ && freedIndex_ == index && text.size() <= freedSlot_.length) {
        r = freedSlot_;
        r.length = static_cast<std::uint32_t>(text.size());
        if (r.length > 0) std::memcpy(chunks_[r.chunk].get() + r.offset, text.data(), r.length);
        deadBytes_ -= r.length;
        liveBytes_ += r.length;
    } else {
        r = StoreText(text);
    }
    haveFreedSlot_ = false;
    if (gapLength() == 0) GrowGap(1);
    MoveGapTo(index);
    records_[gapStart_++] = r;
    return index;
}

bool ListStore::Erase(std::size_t index) {
    if (index >= size()) return false;
    MoveGapTo(index);
    freedSlot_ = records_[gapEnd_++];
    freedIndex_ = index;
    haveFreedSlot_ = true;
    liveBytes_ -= freedSlot_.length;
    deadBytes_ += freedSlot_.length;
    if (deadBytes_ > kChunkBytes && deadBytes_ > 2 * liveBytes_) Compact();
    return true;
}

void ListStore::Clear() {
    records_ = {};
    gapStart_ = gapEnd_ = 0;
    chunks_.clear();
    chunkSizes_.clear();
    usedInLastChunk_ = liveBytes_ = deadBytes_ = 0;
    haveFreedSlot_ = false;
}

void ListStore::Reserve(std::size_t count) {
    if (gapLength() < count) GrowGap(count - gapLength());
}

void ListStore::Compact() {
    // Copies the live texts into fresh chunks, dropping deleted ones.
    ListStore fresh;
    const std::size_t count = size();
    fresh.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) fresh.InsertAt(i, at(i));
    *this = std::move(fresh);
}

std::size_t ListStore::MemoryUsed() const {
    std::size_t bytes = records_.capacity() * sizeof(Record);
    for (auto size : chunkSizes_) bytes += size;
    return bytes;
}
