#pragma once
// WordCounts: the spoken-English count of each word, looked up in the counts
// list as it lies in memory. The list is "word count" lines after # comment
// lines, in dictionary order (digits on the modern keypad, then alphabetical)
// as make_word_counts writes it, so a lookup is a binary search over the
// text itself: loading costs no more than reading the file. A list out of
// that order only loses counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "key_map.h"

namespace tallamor {

class WordCounts {
  public:
    WordCounts() = default;
    explicit WordCounts(std::string text);

    // The count of a lower-case word; 0 when it has none.
    std::uint32_t CountOf(std::string_view word) const;

    std::size_t MemoryUsed() const { return text_.capacity(); }

  private:
    // Negative when the list's word comes before word in dictionary order.
    int Compare(std::string_view listed, std::string_view word) const;

    std::string text_;
    std::size_t firstLine_ = 0;  // past the comments
    KeyMap keys_{Keypad::Modern};
};

}  // namespace tallamor
