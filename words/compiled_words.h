#pragma once
// CompiledWords: every word the programs rank spellings with, made once at
// build time into one file that is memory-mapped at start: a run reads only
// the pages its number's words lie on, and sorts nothing.
//
// The file (all numbers little-endian):
//   header     kMagic, format version, the file's size, then where each
//              section lies (offset and size)
//   records    one a word and kind, in the dictionary's index order (by the
//              digits that dial it on the modern keypad, then alphabetical;
//              the classic keypad's order is the same without q and z), a
//              word of several kinds once for each, in WordKind order, with
//              its lowest level
//   first      where the records of each first three digits begin
//   pool       the records' letters (lower case a-z) and their shown
//              spellings (UTF-8, as the list writes them: FedEx, Straße)
//   pairs      the word pairs list as word_pairs.h reads it
//   excluded   the offensive words, one a line
//   pair index the pairs list's hash table (pair_index.h)
//
// Open checks the header and the sections' bounds, not every record: a record
// that points outside the pool is skipped where it is read (Valid), so a
// damaged file costs words, never a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "mapped_file.h"
#include "word_kind.h"

namespace tallamor {

inline constexpr const char* kCompiledWordsFile = "words.bin";

class CompiledWords {
  public:
    static constexpr std::uint32_t kFormatVersion = 4;

    enum Flags : std::uint8_t {
        kOffensive = 1,     // on the list of offensive words
        kModernKeypad = 2,  // holds q or z: not on the classic keypad
    };

    struct Record {
        std::uint64_t head;  // the dictionary's packed first 16 digits
        std::uint32_t letters;
        std::uint32_t shown;
        std::uint32_t count;  // spoken-English count, or one by use (word_use.h); 0 for none
        std::uint8_t length;  // letters, one a key press
        std::uint8_t level;
        WordKind kind;
        std::uint8_t flags;
        std::uint8_t shownLength;  // bytes of the shown spelling (UTF-8: café)
    };

    // The file mapped with its header checked, or one line that says what is
    // wrong with it, naming the file.
    static std::variant<std::shared_ptr<const CompiledWords>, std::string> Open(
        const std::filesystem::path& file);

    // A compiled file's bytes held in memory, named for messages as name.
    static std::variant<std::shared_ptr<const CompiledWords>, std::string> FromBytes(
        std::string bytes, const std::filesystem::path& name);

    std::size_t size() const { return recordCount_; }
    Record At(std::size_t index) const;
    // Whether a record's letters and shown spelling lie in the pool.
    bool Valid(const Record& record) const;
    const char* PoolAt(std::uint32_t offset) const { return pool_.data() + offset; }
    // The first record whose first three digits have code or a greater one
    // (digit_head.h); code may be kFirstDigitsCodes (then size()).
    std::uint32_t FirstWithDigits(std::size_t code) const;

    std::string_view Pairs() const { return pairs_; }
    std::string_view PairIndex() const { return pairIndex_; }
    std::string_view Excluded() const { return excluded_; }

  private:
    CompiledWords() = default;
    // Checks the header of text (the file's bytes) and points into it.
    static std::variant<std::shared_ptr<const CompiledWords>, std::string> Take(
        std::shared_ptr<CompiledWords> words, std::string_view text,
        const std::filesystem::path& file);

    MappedFile file_;
    std::string owned_;  // the bytes, when not mapped
    const unsigned char* records_ = nullptr;
    std::size_t recordCount_ = 0;
    const unsigned char* first_ = nullptr;
    std::string_view pool_;
    std::string_view pairs_;
    std::string_view pairIndex_;
    std::string_view excluded_;
};

// What goes into a compiled file.
struct CompiledWordsInput {
    std::vector<CompiledWords::Record> records;  // pointing into pool, in any order
    std::string pool;
    std::string pairs;     // the word pairs list's text
    std::string excluded;  // the offensive words' list text (# comments allowed)

    // Adds a word: its keypad letters (lower case a-z) and, when it is
    // written otherwise, its shown spelling go into the pool.
    void Add(std::string_view letters, std::string_view shown, std::uint32_t count, int level,
             WordKind kind);
    // Sorts the records into the file's order and keeps one of a word listed
    // twice as one kind (in the lists of two levels): the lowest level's.
    void KeepOneOfEach();
};

// The file's bytes: the records sorted, flagged and written with the rest.
std::string CompileWords(CompiledWordsInput input);

}  // namespace tallamor
