#pragma once
// ListStore: the entries of a sorted list box, kept compactly for millions of
// entries.
//
// Texts live in chunks of one arena (1 MiB at first, larger as it grows); the
// list itself is a gap buffer of 12-byte records (chunk, offset, length), so
// appending in order is O(1). Deleting then inserting at one index (as
// re-casing every entry does) rewrites the entry where it is: its record and,
// when the new text fits, its text slot.
//
// Sorting compares ASCII letters without regard to case; an entry equal to
// existing ones goes after them, so equal entries keep the order they came in.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ListStore {
  public:
    std::size_t size() const { return capacity_ - gapLength() - (hole_ != kNoHole); }
    std::string_view at(std::size_t index) const {
        const Record& r = record(index);
        if (r.length == 0) return {};
        return {chunks_[r.chunk].get() + r.offset, r.length};
    }

    // Inserts at the sorted place; returns the index.
    std::size_t AddSorted(std::string_view text);
    // Inserts at index (clamped to the end) without sorting; returns the index.
    std::size_t InsertAt(std::size_t index, std::string_view text);
    // Removes the entry at index; false when there is none.
    bool Erase(std::size_t index);
    // Removes every entry. A list of up to kKeptBytes keeps its memory for
    // the next one: filling memory the process already has is several
    // times faster than faulting in fresh pages.
    void Clear();
    static constexpr std::size_t kKeptBytes = 64 << 20;
    // Room for count more entries.
    void Reserve(std::size_t count);

    // Case-insensitive ASCII ordering: <0, 0 or >0.
    static int Compare(std::string_view a, std::string_view b);

    // Bytes held, for benchmarks.
    std::size_t MemoryUsed() const;

  private:
    struct Record {
        std::uint32_t chunk;
        std::uint32_t offset;
        std::uint32_t length;
    };
    static_assert(sizeof(Record) == 12);

    // Memory from AllocateBlock (list_store.cpp), uninitialised.
    struct FreeBlock {
        void operator()(void* block) const;
    };
    template <class T>
    using Block = std::unique_ptr<T[], FreeBlock>;

    static constexpr std::size_t kNoHole = SIZE_MAX;

    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    // Where the buffer keeps the record at position (counting the hole).
    std::size_t bufferIndex(std::size_t position) const {
        return position < gapStart_ ? position : position + gapLength();
    }
    const Record& record(std::size_t index) const {
        return records_[bufferIndex(index >= hole_ ? index + 1 : index)];
    }
    void CloseHole();
    void MoveGapTo(std::size_t index);
    void GrowGap(std::size_t extra);
    Record StoreText(std::string_view text);
    void Compact();

    Block<Record> records_;  // capacity_ records: entries with a gap of free ones in between
    std::size_t capacity_ = 0;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;

    std::vector<Block<char>> chunks_;
    std::vector<std::uint32_t> chunkSizes_;
    // Chunks a cleared list left, taken again in order as texts need room.
    std::vector<Block<char>> spareChunks_;
    std::vector<std::uint32_t> spareSizes_;
    std::size_t nextSpare_ = 0;
    std::size_t usedInLastChunk_ = 0;
    std::size_t liveBytes_ = 0;
    std::size_t deadBytes_ = 0;

    // The index of the entry deleted last, or kNoHole. Its record stays in
    // the buffer until an insert at the same index rewrites it, or any other
    // change removes it for good; entries after it sit one place further on
    // meanwhile.
    std::size_t hole_ = kNoHole;
};
