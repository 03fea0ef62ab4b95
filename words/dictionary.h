#pragma once
// Dictionary: the words that count for spellings on one keypad, each with its
// level and its spoken-English count, indexed by the digits that dial them.
//
// Always built from compiled words (compiled_words.h): the installed file,
// mapped, or word lists compiled in memory the same way (word_lists.h). Its
// records are already in index order with their counts: the words sorted by
// their digits, then alphabetically, so the words of one digit string form
// one range of ids, and so do all words that begin with given digits. The
// user's own words are compiled likewise and merged in.
//
// Immutable once built: one Dictionary can be shared and read from several
// places at once.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiled_words.h"
#include "key_map.h"
#include "word_kind.h"
#include "word_pairs.h"

namespace tallamor {

// Which words of a compiled file a dictionary takes.
struct CompiledChoice {
    int maxLevel = 50;
    WordKinds kinds = WordKinds::All();
    bool offensive = false;  // offensive words too
};

// A one-letter word reads as a word only at the start of a phrase as common
// as A CHILD or I CAN (hundreds of millions in the pairs list); rarer pairs
// with one (A SO, A EASY) are mostly chance.
inline constexpr std::uint64_t kCommonPhraseCount = 100'000'000;

// Longer lines are no words and are skipped.
inline constexpr std::size_t kMaxWordLetters = 64;
// The most bytes a word may be shown in (marked letters take two or three).
inline constexpr std::size_t kMaxShownBytes = 255;

// A number's last word may run past its last digit by up to kMaxExtraLetters
// letters (1-800-PLUMBING: the G is not dialled) when at least
// kMinDigitsBeforeExtra of its digits lie in the number.
inline constexpr std::size_t kMaxExtraLetters = 3;
inline constexpr std::size_t kMinDigitsBeforeExtra = 3;

class Dictionary {
  public:
    using WordId = std::uint32_t;

    // Words whose digits are exactly some digits: the ids [first, last).
    struct DigitMatch {
        std::size_t length;
        WordId first;
        WordId last;
    };

    // The words of a compiled file that choice takes, with the user's own
    // words (one a line, as written: Müller), which rank first; offensive
    // ones stay out unless choice takes them. The pairs that favour phrases
    // are the file's, or pairsFrom's when given (a list compiled in memory,
    // ranked with the installed file's pairs).
    //
    // When onlyIn holds digits, only the words whose digits occur in them are
    // taken, and those that run past their end as a spelling's last word may
    // (kMaxExtraLetters): all a search of that one number needs.
    Dictionary(std::shared_ptr<const CompiledWords> words, const CompiledChoice& choice,
               std::string_view ownWords, Keypad keypad, std::string_view onlyIn = {},
               std::shared_ptr<const CompiledWords> pairsFrom = {});
    // The index points into the compiled words it holds: moved, never copied.
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() = default;

    Keypad keypad() const { return keys_.keypad(); }
    const KeyMap& keys() const { return keys_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Why the pairs list was refused; empty when it was taken.
    const std::string& PairsDamage() const { return pairs_.Damage(); }
    // Records of a compiled file skipped because they point outside it.
    std::size_t damagedRecords() const { return damagedRecords_; }

    // Lower case, as the index holds it.
    std::string_view Word(WordId id) const { return {entries_[id].letters, entries_[id].length}; }
    // As its list writes it: FedEx, USA, flowers, Straße (UTF-8).
    std::string_view Shown(WordId id) const {
        return {entries_[id].shown, entries_[id].shownLength};
    }
    WordKind Kind(WordId id) const { return entries_[id].kind; }
    // 0 for the words of a list without levels.
    int Level(WordId id) const { return entries_[id].level; }
    // 0 when the word has no count.
    std::uint32_t Count(WordId id) const { return entries_[id].count; }
    // How common the word is, for ranking, in millionths from 400000 to
    // 1000000: a counted word from 0.5 up by its log count; one without a
    // count below every counted one, by its level; the words of a list
    // without levels all 0.7; a brand at least 0.6.
    std::int64_t Weight(WordId id) const;
    // The most Weight gives: the user's own words, above every other.
    static constexpr std::int64_t kMostWeight = 1'200'000;
    // Whether a one-letter word begins, with the second, a phrase said at
    // least kCommonPhraseCount times (A CHILD, I CAN).
    bool BeginsCommonPhrase(WordId letter, WordId second) const {
        return std::binary_search(commonPhraseStarts_.begin(), commonPhraseStarts_.end(),
                                  std::pair{letter, second});
    }
    // How often the first word is said right before the second; 0 when unknown.
    std::uint64_t PairCount(WordId first, WordId second) const {
        return pairs_.CountOf(Word(first), Word(second));
    }
    // Whether the pairs list has a pair that the word begins, as its sorted
    // lines tell: no pair after a word that begins none can count, which
    // bounds what a path's pairs may add.
    bool BeginsAPair(WordId id) const;

    // For every length L such that some words dial exactly digits[0, L): those
    // words, shortest L first.
    std::vector<DigitMatch> WordsOnPrefixes(std::string_view digits) const;
    // The same into matches (emptied first), whose room a search reuses.
    void WordsOnPrefixes(std::string_view digits, std::vector<DigitMatch>& matches) const;
    // The words that begin with exactly digits and have 1 to maxExtra letters
    // more, in index order.
    std::vector<WordId> WordsExtending(std::string_view digits, std::size_t maxExtra) const;

    // A word kept out of the index that the letters of words side by side
    // show across the join at index join (SHI-TAKE), at least
    // kMinHiddenLetters long: shorter ones hide in too many innocent joins.
    // Inside one word it is no matter (HELLO, SHELL). Empty when none.
    static constexpr std::size_t kMinHiddenLetters = 4;
    std::string_view ExcludedAcross(std::string_view letters, std::size_t join) const;

    // The id of a lower-case word.
    std::optional<WordId> Find(std::string_view word) const;

    // Bytes held by the word lists and the index.
    std::size_t MemoryUsed() const;

    // A word in index order: its first 16 digits packed into head (4 bits
    // each from the top, 2 to 9 as 1 to 8, 0 past the end), so that comparing
    // heads compares digit strings, shorter first; its letters stay in the
    // compiled words they came from.
    struct Entry {
        std::uint64_t head;
        const char* letters;
        const char* shown;
        std::uint8_t length;
        std::uint8_t level;
        WordKind kind;
        std::uint8_t shownLength;  // bytes of shown
        std::uint32_t count;
    };

  private:
    // The range [lo, hi) of entries that begin with digits; onPrefix(length,
    // lo, hi) sees the range of each shorter start on the way.
    template <typename OnPrefix>
    std::pair<std::size_t, std::size_t> Narrow(std::string_view digits, OnPrefix onPrefix) const;

    char DigitAt(const Entry& entry, std::size_t index) const {
        return keys_.DigitOf(entry.letters[index]);
    }

    // Adds the records of file that choice takes, merging a word of several
    // kinds into one entry of its first kind and lowest level.
    void Take(const CompiledWords& file, const CompiledChoice& choice, std::string_view onlyIn);
    void FinishIndex();

    KeyMap keys_;
    std::shared_ptr<const CompiledWords> source_;  // what entries, pairs or excluded_ view
    std::shared_ptr<const CompiledWords> own_;     // the user's own words, compiled
    std::shared_ptr<const CompiledWords> pairsFrom_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> firstDigitsStart_;  // by the first three digits' head bits
    std::vector<std::pair<WordId, WordId>> commonPhraseStarts_;  // sorted
    mutable std::vector<std::atomic<std::int64_t>> weights_;     // -1 until first asked for
    mutable std::vector<std::atomic<std::int8_t>> beginsPair_;   // -1 until first asked for
    std::size_t damagedRecords_ = 0;
    std::vector<std::string_view> excluded_;  // sorted; in source_
    // Where the excluded words that begin with each two letters aa..zz begin,
    // and past the last of zz.
    std::vector<std::uint32_t> excludedFrom_;
    WordPairs pairs_;
};

}  // namespace tallamor
