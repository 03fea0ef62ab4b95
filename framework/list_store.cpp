#include "list_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Text chunks start at this size and grow with the arena up to kMaxChunkBytes.
constexpr std::size_t kChunkBytes = 1 << 20;
constexpr std::size_t kMaxChunkBytes = 32 << 20;
constexpr std::size_t kHugePageBytes = 2 << 20;

// Uninitialised memory; blocks of kHugePageBytes and more are aligned to it
// and advised to use huge pages. Faults on fresh memory dominate filling a
// long list (a list of 14 million words fills 400 MB), and on a virtual
// machine each 4 KiB fault can cost microseconds. Small lists stay on
// ordinary pages.
void* AllocateBlock(std::size_t bytes) {
    if (bytes < kHugePageBytes) {
        void* block = std::malloc(std::max<std::size_t>(bytes, 1));
        if (block == nullptr) throw std::bad_alloc();
        return block;
    }
    const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    void* block = std::aligned_alloc(kHugePageBytes, rounded);
    if (block == nullptr) throw std::bad_alloc();
    ::madvise(block, rounded, MADV_HUGEPAGE);  // advice only: ordinary pages if refused
    return block;
}

unsigned char Folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

int ListStore::Compare(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    // Equal bytes fold alike, so a shared prefix is skipped eight bytes at a
    // time: adding words in order compares each with the one before.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y) break;
    }
    for (; i < n; ++i) {
        const unsigned char x = Folded(a[i]);
        const unsigned char y = Folded(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void ListStore::FreeBlock::operator()(void* block) const {
    std::free(block);
}

void ListStore::GrowGap(std::size_t extra) {
    // Doubling keeps appends amortised O(1); the gap stays where it is.
    const std::size_t tail = capacity_ - gapEnd_;
    const std::size_t newCapacity = std::max(capacity_ * 2, capacity_ + extra);
    Block<Record> grown(static_cast<Record*>(AllocateBlock(newCapacity * sizeof(Record))));
    if (gapStart_ > 0) std::memcpy(grown.get(), records_.get(), gapStart_ * sizeof(Record));
    if (tail > 0) {
        std::memcpy(grown.get() + newCapacity - tail, records_.get() + gapEnd_,
                    tail * sizeof(Record));
    }
    records_ = std::move(grown);
    capacity_ = newCapacity;
    gapEnd_ = newCapacity - tail;
}

void ListStore::MoveGapTo(std::size_t index) {
    if (index < gapStart_) {
        const std::size_t count = gapStart_ - index;
        std::memmove(records_.get() + gapEnd_ - count, records_.get() + index,
                     count * sizeof(Record));
        gapStart_ -= count;
        gapEnd_ -= count;
    } else if (index > gapStart_) {
        const std::size_t count = index - gapStart_;
        std::memmove(records_.get() + gapStart_, records_.get() + gapEnd_, count * sizeof(Record));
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
        // Each new chunk about doubles the arena, so a long list takes few
        // chunks, while a short one keeps to 1 MiB.
        std::size_t arena = 0;
        for (auto size : chunkSizes_) arena += size;
        const std::size_t size =
            std::max<std::size_t>(std::clamp(arena, kChunkBytes, kMaxChunkBytes), length);
        if (nextSpare_ < spareChunks_.size() && spareSizes_[nextSpare_] >= length) {
            chunks_.push_back(std::move(spareChunks_[nextSpare_]));
            chunkSizes_.push_back(spareSizes_[nextSpare_]);
            ++nextSpare_;
        } else {
            chunks_.push_back(Block<char>(static_cast<char*>(AllocateBlock(size))));
            chunkSizes_.push_back(static_cast<std::uint32_t>(size));
        }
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
    if (index == hole_) {
        // Back into the deleted entry's place: its text slot takes the new
        // text when it fits.
        Record& r = records_[bufferIndex(hole_)];
        if (text.size() <= r.length) {
            r.length = static_cast<std::uint32_t>(text.size());
            if (r.length > 0) std::memcpy(chunks_[r.chunk].get() + r.offset, text.data(), r.length);
            deadBytes_ -= r.length;
            liveBytes_ += r.length;
        } else {
            r = StoreText(text);
        }
        hole_ = kNoHole;
        return index;
    }
    CloseHole();
    const Record r = StoreText(text);
    if (gapLength() == 0) GrowGap(1);
    MoveGapTo(index);
    records_[gapStart_++] = r;
    return index;
}

bool ListStore::Erase(std::size_t index) {
    if (index >= size()) return false;
    CloseHole();
    const std::uint32_t length = record(index).length;
    hole_ = index;
    liveBytes_ -= length;
    deadBytes_ += length;
    if (deadBytes_ > kChunkBytes && deadBytes_ > 2 * liveBytes_) Compact();
    return true;
}

void ListStore::CloseHole() {
    if (hole_ == kNoHole) return;
    MoveGapTo(hole_);
    ++gapEnd_;
    hole_ = kNoHole;
}

void ListStore::Clear() {
    spareChunks_.clear();
    spareSizes_.clear();
    nextSpare_ = 0;
    if (MemoryUsed() <= kKeptBytes) {
        spareChunks_ = std::move(chunks_);
        spareSizes_ = std::move(chunkSizes_);
    } else {
        records_.reset();
        capacity_ = 0;
    }
    gapStart_ = 0;
    gapEnd_ = capacity_;
    chunks_.clear();
    chunkSizes_.clear();
    usedInLastChunk_ = liveBytes_ = deadBytes_ = 0;
    hole_ = kNoHole;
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
    std::size_t bytes = capacity_ * sizeof(Record);
    for (auto size : chunkSizes_) bytes += size;
    for (std::size_t i = nextSpare_; i < spareSizes_.size(); ++i) bytes += spareSizes_[i];
    return bytes;
}
