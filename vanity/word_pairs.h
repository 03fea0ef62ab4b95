#pragma once
// WordPairs: how often two words are said one after the other (call me, red
// cross), looked up in the pairs list as it lies in memory: "first second
// count" lines after # comment lines, sorted by "first second" byte by byte
// as make_word_data writes them, so a lookup is a binary search over the
// text and loading costs no more than reading it.
//
// A list over kMaxWordPairsBytes, cut off in a line, or with a line longer
// than a pair (outside its comments) is refused whole: Damage() says why.
// Lines out of order or malformed only lose pairs.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallamor {

// The list made at build time is about 5 MB.
inline constexpr std::size_t kMaxWordPairsBytes = 32 << 20;

class WordPairs {
  public:
    WordPairs() = default;
    explicit WordPairs(std::string text);

    // How often first is followed by second (lower case); 0 when not listed.
    std::uint64_t CountOf(std::string_view first, std::string_view second) const;

    const std::string& Damage() const { return damage_; }
    std::size_t MemoryUsed() const { return text_.capacity(); }

  private:
    std::string text_;
    std::size_t firstLine_ = 0;  // past the comments
    std::string damage_;
};

}  // namespace tallamor
