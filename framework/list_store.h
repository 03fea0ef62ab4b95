#pragma once
// ListStore: the entries of a sorted list box, kept compactly for millions of
// entries.
//
// Texts live in 1 MiB chunks of one arena; the list itself is a gap buffer of
// 12-byte records (chunk, offset, length), so appending in order, and deleting
// then inserting at one index (as re-casing every entry does), are O(1).
// A deleted entry's text slot is kept and reused by an insert at the same
// index that fits in it.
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
    std::size_t size() const { return records_.size() - gapLength(); }
    std::string_view at(std::size_t index) const;

    // Inserts at the sorted place; returns the index.
    std::size_t AddSorted(std::string_view text);
    // Inserts at index (clamped to the end) without sorting; returns the index.
    std::size_t InsertAt(std::size_t index, std::string_view text);
    // Removes the entry at index; false when there is none.
    bool Erase(std::size_t index);
    void Clear();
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

    std::size_t gapLength() const { return gapEnd_ - gapStart_; }
    const Record& record(std::size_t index) const {
        return records_[index < gapStart_ ? index : index + gapLength()];
    }
    void MoveGapTo(std::size_t index);
    void GrowGap(std::size_t extra);
    Record StoreText(std::string_view text);
    void Compact();

    std::vector<Record> records_;  // entries with a gap of free records in between
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;

    std::vector<std::unique_ptr<char[]>> chunks_;
    std::vector<std::uint32_t> chunkSizes_;
    std::size_t usedInLastChunk_ = 0;
    std::size_t liveBytes_ = 0;
    std::size_t deadBytes_ = 0;

    // The slot of the entry deleted last, while an insert at its index may reuse it.
    bool haveFreedSlot_ = false;
    std::size_t freedIndex_ = 0;
    Record freedSlot_{};
};
