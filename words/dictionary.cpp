#include "dictionary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "digit_head.h"
#include "excluded_words.h"
#include "marked_letters.h"

namespace tallamor {

namespace {

using Entry = Dictionary::Entry;

// Weights in millionths (Weight).
constexpr std::int64_t kMinWeight = 400'000;
constexpr std::int64_t kCountedWeight = 500'000;
constexpr std::int64_t kMaxWeight = 1'000'000;
constexpr std::int64_t kListWeight = 700'000;
// A chain seen on every high street is known by name however seldom its name
// is said: as much as a fairly common word.
constexpr std::int64_t kBrandWeight = 600'000;
// The few hundred commonest words (of, me, call, help, ...) weigh alike.
constexpr double kCommonCount = 100'000;
// What looking up one pair costs, as bytes of the pairs list read in turn.
constexpr std::size_t kPairLookupBytes = 16;

// Index order: digits first (shorter first), then letters.
class EntryOrder {
  public:
    explicit EntryOrder(const KeyMap& keys) : keys_(keys) {}

    // The heads settle nearly every comparison; equal heads go by the keypad's order.
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.head != b.head) return a.head < b.head;
        return keys_.CompareDialOrder({a.letters, a.length}, {b.letters, b.length}) < 0;
    }

  private:
    const KeyMap& keys_;
};

bool SameWord(const Entry& a, const Entry& b) {
    return a.length == b.length && std::memcmp(a.letters, b.letters, a.length) == 0;
}

// The records of a compiled file that can occur in one number (digits):
// those whose digits are a part of them, and those that begin with enough of
// their last digits and run past them by a few letters (kMaxExtraLetters).
// Found by narrowing the sorted records from each place in the digits rather
// than by reading them all: in index order.
class RecordFinder {
  public:
    RecordFinder(const CompiledWords& file, std::string_view digits)
        : file_(file), digits_(digits) {}

    std::vector<std::size_t> Find() {
        std::size_t tail = 0;  // letter digits at the end
        while (tail < digits_.size() && IsLetterDigit(digits_[digits_.size() - 1 - tail])) ++tail;
        for (std::size_t start = 0; start < digits_.size(); ++start) {
            const std::size_t rest = digits_.size() - start;
            const bool onTail = rest <= tail && rest >= kMinDigitsBeforeExtra;
            FromStart(digits_.substr(start), onTail);
        }
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        return std::move(found_);
    }

  private:
    // The digit ('1' past the end) at index of a record's digits.
    char DigitAt(std::size_t record, std::size_t index) const {
        const CompiledWords::Record r = file_.At(record);
        if (index >= r.length) return '1';
        if (index < kHeadDigits) return HeadDigit(r.head, index);
        if (!file_.Valid(r)) return '1';
        const char digit =
            modern_.DigitOf(*file_.PoolAt(r.letters + static_cast<std::uint32_t>(index)));
        return digit == '\0' ? '1' : digit;
    }

    std::size_t LengthAt(std::size_t record) const { return file_.At(record).length; }

    // The words that dial digits[0, L) for each L, and when onTail those
    // that begin with all of digits and run a few letters past them.
    void FromStart(std::string_view digits, bool onTail) {
        std::size_t lo = 0;
        std::size_t hi = 0;
        std::size_t first = 0;
        std::size_t length = 0;
        for (; length < digits.size(); ++length) {
            const char digit = digits[length];
            if (!IsLetterDigit(digit)) return;
            if (length < kFirstDigits) {
                const int shift = 4 * static_cast<int>(kFirstDigits - 1 - length);
                first |= static_cast<std::size_t>(digit - '1') << shift;
                lo = file_.FirstWithDigits(first);
                hi = file_.FirstWithDigits(first + (std::size_t{1} << shift));
            } else {
                // [lo, hi) share the first length digits: the words that end
                // there come first, then the others by their next digit.
                const auto at = [&](std::size_t record) { return DigitAt(record, length); };
                lo = PartitionPoint(lo, hi, [&](std::size_t r) { return at(r) < digit; });
                hi = PartitionPoint(lo, hi, [&](std::size_t r) { return at(r) == digit; });
            }
            for (std::size_t r = lo; r < hi && LengthAt(r) == length + 1; ++r) found_.push_back(r);
            if (lo == hi) return;
        }
        if (!onTail) return;
        for (std::size_t r = lo; r < hi; ++r) {
            const std::size_t extra = LengthAt(r) - std::min(LengthAt(r), length);
            if (extra >= 1 && extra <= kMaxExtraLetters) found_.push_back(r);
        }
    }

    template <typename Below>
    static std::size_t PartitionPoint(std::size_t lo, std::size_t hi, Below below) {
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (below(mid)) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }

    const CompiledWords& file_;
    std::string_view digits_;
    const KeyMap modern_{Keypad::Modern};
    std::vector<std::size_t> found_;
};

// One entry for a word listed twice: of the first kind, with the lowest
// level of those that have one.
void MergeSameWord(Entry& kept, const Entry& same) {
    if (same.level != 0 && (kept.level == 0 || same.level < kept.level)) kept.level = same.level;
    if (same.kind < kept.kind) {
        kept.kind = same.kind;
        kept.shown = same.shown;
        kept.shownLength = same.shownLength;
    }
    kept.count = std::max(kept.count, same.count);
}

// The user's own words, one a line as written (Müller, FedEx), each on the
// keys of its letters; lines that are no word are left out.
CompiledWordsInput OwnWordsInput(std::string_view text) {
    CompiledWordsInput input;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::optional<std::string> letters = KeypadLetters(line);
        if (!letters || letters->empty() || letters->size() > kMaxWordLetters ||
            line.size() > kMaxShownBytes) {
            continue;
        }
        input.Add(*letters, line, 0, 0, WordKind::Own);
    }
    return input;
}

}  // namespace

Dictionary::Dictionary(std::shared_ptr<const CompiledWords> words, const CompiledChoice& choice,
                       std::string_view ownWords, Keypad keypad, std::string_view onlyIn,
                       std::shared_ptr<const CompiledWords> pairsFrom)
    : keys_(keypad), source_(std::move(words)), pairsFrom_(std::move(pairsFrom)) {
    const CompiledWords& phrases = pairsFrom_ ? *pairsFrom_ : *source_;
    pairs_ = WordPairs::Borrowing(phrases.Pairs(), phrases.PairIndex());
    if (!choice.offensive) excluded_ = ReadExcludedWords(source_->Excluded());
    Take(*source_, choice, onlyIn);
    if (CompiledWordsInput own = OwnWordsInput(ownWords); !own.records.empty()) {
        // Offensive words stay out whoever lists them, unless asked for.
        if (!choice.offensive) own.excluded = source_->Excluded();
        own_ = std::get<0>(CompiledWords::FromBytes(CompileWords(std::move(own)), "own words"));
        const auto listed = static_cast<std::ptrdiff_t>(entries_.size());
        Take(*own_, choice, onlyIn);
        std::inplace_merge(entries_.begin(), entries_.begin() + listed, entries_.end(),
                           EntryOrder(keys_));
        auto kept = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (kept != entries_.begin() && SameWord(*(kept - 1), *it)) {
                MergeSameWord(*(kept - 1), *it);
            } else {
                *kept++ = *it;
            }
        }
        entries_.erase(kept, entries_.end());
    }
    FinishIndex();
}

void Dictionary::Take(const CompiledWords& file, const CompiledChoice& choice,
                      std::string_view onlyIn) {
    const std::size_t first = entries_.size();
    const auto take = [&](std::size_t index) {
        const CompiledWords::Record r = file.At(index);
        if (!file.Valid(r)) {
            ++damagedRecords_;
            return;
        }
        if (r.level > choice.maxLevel || !choice.kinds.Has(r.kind) ||
            (!choice.offensive && (r.flags & CompiledWords::kOffensive)) ||
            (keys_.keypad() == Keypad::Classic && (r.flags & CompiledWords::kModernKeypad))) {
            return;
        }
        const Entry entry{r.head,
                          file.PoolAt(r.letters),
                          file.PoolAt(r.shown),
                          r.length,
                          r.level,
                          r.kind,
                          r.shownLength,
                          r.count};
        // A word of several kinds lies in one run of records.
        if (entries_.size() > first && SameWord(entries_.back(), entry)) {
            MergeSameWord(entries_.back(), entry);
            return;
        }
        entries_.push_back(entry);
    };
    if (onlyIn.empty()) {
        // Room for every word (only the pages used are touched), then just
        // enough for those the choice kept.
        entries_.reserve(first + file.size());
        for (std::size_t index = 0; index < file.size(); ++index) take(index);
        entries_.shrink_to_fit();
    } else {
        for (const std::size_t index : RecordFinder(file, onlyIn).Find()) take(index);
    }
}

void Dictionary::FinishIndex() {
    // Where the excluded words of each first two letters begin, for ExcludedAcross.
    excludedFrom_.clear();
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            const char prefix[] = {a, b};
            excludedFrom_.push_back(static_cast<std::uint32_t>(
                std::lower_bound(excluded_.begin(), excluded_.end(), std::string_view(prefix, 2)) -
                excluded_.begin()));
        }
    }
    excludedFrom_.push_back(static_cast<std::uint32_t>(
        std::lower_bound(excluded_.begin(), excluded_.end(), std::string_view("{")) -
        excluded_.begin()));
    firstDigitsStart_ =
        FirstDigitsStarts(entries_.size(), [&](std::size_t at) { return entries_[at].head; });
    // Once here, as a search asks for every one-letter word it meets: by
    // looking up each word after it, or by reading every pair it begins (over
    // 5,000 for A), whichever reads less.
    for (WordId id = 0; id < entries_.size(); ++id) {
        if (entries_[id].length != 1) continue;
        const std::string_view lines = pairs_.LinesStartingWith(Word(id));
        if (entries_.size() * kPairLookupBytes < lines.size()) {
            for (WordId second = 0; second < entries_.size(); ++second) {
                if (pairs_.CountOf(Word(id), Word(second)) >= kCommonPhraseCount &&
                    Find(Word(second)) == second) {
                    commonPhraseStarts_.emplace_back(id, second);
                }
            }
            continue;
        }
        for (const auto& [second, count] : WordPairs::PairsIn(Word(id), lines)) {
            if (count < kCommonPhraseCount) continue;
            if (const auto found = Find(second)) commonPhraseStarts_.emplace_back(id, *found);
        }
    }
    std::sort(commonPhraseStarts_.begin(), commonPhraseStarts_.end());
    weights_ = std::vector<std::atomic<std::int64_t>>(entries_.size());
    for (auto& weight : weights_) weight.store(-1, std::memory_order_relaxed);
    beginsPair_ = std::vector<std::atomic<std::int8_t>>(entries_.size());
    for (auto& begins : beginsPair_) begins.store(-1, std::memory_order_relaxed);
}

bool Dictionary::BeginsAPair(WordId id) const {
    // Worked out once a word: two searches in the pairs list.
    std::int8_t begins = beginsPair_[id].load(std::memory_order_relaxed);
    if (begins < 0) {
        begins = pairs_.LinesStartingWith(Word(id)).empty() ? 0 : 1;
        beginsPair_[id].store(begins, std::memory_order_relaxed);
    }
    return begins == 1;
}

std::int64_t Dictionary::Weight(WordId id) const {
    // Worked out once a word: the count is a search in the counts list.
    std::int64_t weight = weights_[id].load(std::memory_order_relaxed);
    if (weight >= 0) return weight;
    if (entries_[id].kind == WordKind::Own) {
        // Above every other word: the user's own come first.
        weight = kMostWeight;
    } else if (const std::uint32_t count = Count(id); count > 0) {
        // 0.5 for a word said once, up to 1 from kCommonCount on.
        const double common = std::min(1.0, std::log1p(double(count)) / std::log1p(kCommonCount));
        weight = kCountedWeight + std::llround(double(kMaxWeight - kCountedWeight) * common);
    } else if (const int level = entries_[id].level; level > 0) {
        // Level 10 at the least a counted word weighs, level 95 near the floor.
        weight = kMinWeight + (kCountedWeight - kMinWeight) * (100 - std::min(level, 100)) / 90;
    } else {
        weight = kListWeight;
    }
    if (entries_[id].kind == WordKind::Brand) weight = std::max(weight, kBrandWeight);
    weights_[id].store(weight, std::memory_order_relaxed);
    return weight;
}

template <typename OnPrefix>
std::pair<std::size_t, std::size_t> Dictionary::Narrow(std::string_view digits,
                                                       OnPrefix onPrefix) const {
    std::size_t lo = 0;
    std::size_t hi = entries_.size();
    // The first three digits straight from the table.
    std::size_t first = 0;
    for (std::size_t length = 1; length <= std::min<std::size_t>(3, digits.size()); ++length) {
        const char digit = digits[length - 1];
        if (!IsLetterDigit(digit)) return {0, 0};
        const int shift = 4 * static_cast<int>(kFirstDigits - length);
        first |= static_cast<std::size_t>(digit - '1') << shift;
        lo = firstDigitsStart_[first];
        hi = firstDigitsStart_[first + (std::size_t{1} << shift)];
        onPrefix(length, lo, hi);
    }
    const Entry* const base = entries_.data();
    for (std::size_t length = kFirstDigits + 1; length <= digits.size() && lo != hi; ++length) {
        // [lo, hi) share the first length - 1 digits; the words that end
        // there come first, then the others by their next digit.
        const char digit = digits[length - 1];
        const Entry* const from = std::partition_point(base + lo, base + hi, [&](const Entry& e) {
            return e.length < length || DigitAt(e, length - 1) < digit;
        });
        const Entry* const to = std::partition_point(
            from, base + hi, [&](const Entry& e) { return DigitAt(e, length - 1) == digit; });
        lo = static_cast<std::size_t>(from - base);
        hi = static_cast<std::size_t>(to - base);
        onPrefix(length, lo, hi);
    }
    return {lo, hi};
}

std::vector<Dictionary::DigitMatch> Dictionary::WordsOnPrefixes(std::string_view digits) const {
    std::vector<DigitMatch> matches;
    WordsOnPrefixes(digits, matches);
    return matches;
}

void Dictionary::WordsOnPrefixes(std::string_view digits, std::vector<DigitMatch>& matches) const {
    matches.clear();
    Narrow(digits, [&](std::size_t length, std::size_t lo, std::size_t hi) {
        // Of words that share their first digits, the ones that end there come first.
        std::size_t exact = lo;
        while (exact < hi && entries_[exact].length == length) ++exact;
        if (exact != lo)
            matches.push_back({length, static_cast<WordId>(lo), static_cast<WordId>(exact)});
    });
}

std::string_view Dictionary::ExcludedAcross(std::string_view letters, std::size_t join) const {
    // Only the listed words that begin as the letters do at each place
    // before the join.
    if (excludedFrom_.empty()) return {};
    for (std::size_t start = 0; start < join && start + kMinHiddenLetters <= letters.size();
         ++start) {
        const auto a = static_cast<unsigned char>(letters[start] - 'a');
        const auto b = static_cast<unsigned char>(letters[start + 1] - 'a');
        if (a >= 26 || b >= 26) continue;
        const std::size_t code = a * 26u + b;
        for (std::size_t i = excludedFrom_[code]; i < excludedFrom_[code + 1]; ++i) {
            const std::string_view word = excluded_[i];
            if (word.size() >= kMinHiddenLetters && start + word.size() > join &&
                letters.substr(start).starts_with(word)) {
                return word;
            }
        }
    }
    return {};
}

std::vector<Dictionary::WordId> Dictionary::WordsExtending(std::string_view digits,
                                                           std::size_t maxExtra) const {
    std::vector<WordId> words;
    if (digits.empty()) return words;
    const auto [lo, hi] = Narrow(digits, [](std::size_t, std::size_t, std::size_t) {});
    for (std::size_t id = lo; id < hi; ++id) {
        const std::size_t length = entries_[id].length;
        if (length > digits.size() && length <= digits.size() + maxExtra)
            words.push_back(static_cast<WordId>(id));
    }
    return words;
}

std::optional<Dictionary::WordId> Dictionary::Find(std::string_view word) const {
    if (word.empty() || word.size() > kMaxWordLetters) return std::nullopt;
    const auto letters = static_cast<std::uint8_t>(word.size());
    Entry wanted{0, word.data(), word.data(), letters, 0, WordKind::Word, letters, 0};
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char digit = keys_.DigitOf(word[i]);
        if (digit == '\0') return std::nullopt;
        AddDigit(wanted.head, i, digit);
    }
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), wanted, EntryOrder(keys_));
    if (it == entries_.end() || !SameWord(*it, wanted)) return std::nullopt;
    return static_cast<WordId>(it - entries_.begin());
}

std::size_t Dictionary::MemoryUsed() const {
    std::size_t bytes =
        entries_.capacity() * sizeof(Entry) + firstDigitsStart_.capacity() * sizeof(std::uint32_t) +
        weights_.capacity() * sizeof(std::atomic<std::int64_t>) +
        beginsPair_.capacity() * sizeof(std::atomic<std::int8_t>) + pairs_.MemoryUsed();
    return bytes + excluded_.capacity() * sizeof(std::string_view);
}

}  // namespace tallamor
