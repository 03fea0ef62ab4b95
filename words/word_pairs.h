#pragma once
// WordPairs: how often two words are said one after the other (call me, red
// cross), looked up in the pairs list where it lies: "first second count"
// lines after # comment lines, sorted by "first second" byte by byte as
// make_word_data writes them. A lookup is a binary search over the text, so
// a list mapped from its file is read only where lookups go.
//
// A list over kMaxWordPairsBytes or cut off in a line is refused whole
// (Damage() says why). A lookup never scans more than a pair's line, so a
// damaged line inside only loses the pairs near it; lines out of order only
// lose pairs (a compiled word file holds them in order: InOrder).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mapped_file.h"

namespace tallamor {

// The list made at build time is about 5 MB.
inline constexpr std::size_t kMaxWordPairsBytes = 32 << 20;

class WordPairs {
  public:
    WordPairs() = default;
    explicit WordPairs(std::string text);
    // The list in file, mapped; NotFound() when it cannot be read.
    static WordPairs FromFile(const std::filesystem::path& file);
    // The list in text, which outlives it (a section of a compiled file),
    // with the hash table MakeIndex made of it, or none.
    static WordPairs Borrowing(std::string_view text, std::string_view index = {});
    // The hash table of a list's text (pair_index.h).
    static std::string MakeIndex(std::string_view text);
    // A list's text with its pairs in the order its searches rely on, by
    // first word: the pairs a word begins then lie together, so that what
    // LinesStartingWith finds agrees with what the hash table finds, whatever
    // order the list came in. A list refused whole stays as it is.
    static std::string InOrder(std::string_view text);

    // How often first is followed by second (lower case); 0 when not listed.
    std::uint64_t CountOf(std::string_view first, std::string_view second) const;

    // Every pair that begins with first (lower case): its second word and
    // count, in list order.
    std::vector<std::pair<std::string_view, std::uint64_t>> PairsStartingWith(
        std::string_view first) const;
    // The lines of those pairs, as far as two searches tell: what reading
    // them costs. A damaged list may give other lines too, which PairsIn
    // leaves out.
    std::string_view LinesStartingWith(std::string_view first) const;
    // The pairs that begin with first on the lines at the start of lines, up
    // to the first line of another first word.
    static std::vector<std::pair<std::string_view, std::uint64_t>> PairsIn(std::string_view first,
                                                                           std::string_view lines);

    bool NotFound() const { return notFound_; }
    const std::string& Damage() const { return damage_; }
    std::size_t MemoryUsed() const { return owned_.capacity(); }

  private:
    void Take(std::string_view text);

    // The list past its comments, wherever it lies (a view would not survive a move).
    std::string_view Lines() const {
        if (borrowed_.data() != nullptr) return borrowed_.substr(first_);
        return (mapped_.Mapped() ? mapped_.Text() : std::string_view(owned_)).substr(first_);
    }

    std::string owned_;
    MappedFile mapped_;
    std::string_view borrowed_;
    std::string_view index_;  // of borrowed_, when there is one
    std::size_t first_ = 0;   // past the comments
    bool notFound_ = false;
    std::string damage_;
};

}  // namespace tallamor
