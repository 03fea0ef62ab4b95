#include "compiled_words.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <tuple>
#include <unordered_set>

#include "digit_head.h"
#include "excluded_words.h"
#include "key_map.h"
#include "little_endian.h"
#include "pair_index.h"
#include "word_pairs.h"

namespace tallamor {

namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'T', 'L', 'M', 'W', 'O', 'R', 'D', 'S'};
constexpr std::size_t kRecordBytes = 25;
// Far beyond every word of every level (about 25 MB).
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// The header: magic, version, then 64-bit fields at these offsets.
enum HeaderField : std::size_t {
    kVersionAt = 8,
    kFileSizeAt = 16,
    kRecordsAt = 24,
    kRecordCountAt = 32,
    kFirstAt = 40,
    kPoolAt = 48,
    kPoolSizeAt = 56,
    kPairsAt = 64,
    kPairsSizeAt = 72,
    kExcludedAt = 80,
    kExcludedSizeAt = 88,
    kPairIndexAt = 96,
    kPairIndexSizeAt = 104,
    kHeaderBytes = 112,
};

std::string Problem(const fs::path& file, const std::string& what) {
    return "The word data file " + file.string() + " " + what;
}

// Whether [offset, offset + size) lies in a file of fileSize bytes.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize) {
    return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

std::variant<std::shared_ptr<const CompiledWords>, std::string> CompiledWords::Open(
    const fs::path& file) {
    if (file.empty()) {
        return "The word data file " + std::string(kCompiledWordsFile) + " was not found";
    }
    std::shared_ptr<CompiledWords> words(new CompiledWords);
    words->file_ = MappedFile(file, kMaxFileBytes);
    std::error_code ec;
    if (words->file_.TooLarge()) return Problem(file, "is too large to be one");
    if (!words->file_.Mapped()) {
        return Problem(file, fs::exists(file, ec) ? "cannot be read" : "was not found");
    }
    const std::string_view text = words->file_.Text();
    return Take(std::move(words), text, file);
}

std::variant<std::shared_ptr<const CompiledWords>, std::string> CompiledWords::FromBytes(
    std::string bytes, const fs::path& name) {
    std::shared_ptr<CompiledWords> words(new CompiledWords);
    words->owned_ = std::move(bytes);
    const std::string_view text = words->owned_;
    return Take(std::move(words), text, name);
}

std::variant<std::shared_ptr<const CompiledWords>, std::string> CompiledWords::Take(
    std::shared_ptr<CompiledWords> words, std::string_view text, const fs::path& file) {
    const auto* const base = reinterpret_cast<const unsigned char*>(text.data());
    if (text.size() < kHeaderBytes || std::memcmp(text.data(), kMagic, sizeof kMagic) != 0)
        return Problem(file, "is not a word data file");
    const auto version = LoadLittleEndian<std::uint32_t>(base + kVersionAt);
    if (version != kFormatVersion) {
        return Problem(file, "was made by another version of tallamor (format " +
                                 std::to_string(version) + "; this one reads " +
                                 std::to_string(kFormatVersion) + ")");
    }
    const auto fileSize = LoadLittleEndian<std::uint64_t>(base + kFileSizeAt);
    if (fileSize > text.size()) {
        return Problem(file, "is cut off (" + std::to_string(text.size()) + " of its " +
                                 std::to_string(fileSize) + " bytes)");
    }
    const auto field = [&](HeaderField at) { return LoadLittleEndian<std::uint64_t>(base + at); };
    const std::uint64_t recordCount = field(kRecordCountAt);
    const bool inside = fileSize == text.size() && recordCount <= UINT32_MAX &&
                        Inside(field(kRecordsAt), recordCount * kRecordBytes, fileSize) &&
                        Inside(field(kFirstAt), (kFirstDigitsCodes + 1) * 4, fileSize) &&
                        Inside(field(kPoolAt), field(kPoolSizeAt), fileSize) &&
                        field(kPoolSizeAt) <= UINT32_MAX &&
                        Inside(field(kPairsAt), field(kPairsSizeAt), fileSize) &&
                        Inside(field(kExcludedAt), field(kExcludedSizeAt), fileSize) &&
                        Inside(field(kPairIndexAt), field(kPairIndexSizeAt), fileSize);
    if (!inside) return Problem(file, "is damaged");
    words->records_ = base + field(kRecordsAt);
    words->recordCount_ = recordCount;
    words->first_ = base + field(kFirstAt);
    words->pool_ = text.substr(field(kPoolAt), field(kPoolSizeAt));
    words->pairs_ = text.substr(field(kPairsAt), field(kPairsSizeAt));
    words->excluded_ = text.substr(field(kExcludedAt), field(kExcludedSizeAt));
    words->pairIndex_ = text.substr(field(kPairIndexAt), field(kPairIndexSizeAt));
    if (!words->pairIndex_.empty() && !IsPairIndex(words->pairIndex_))
        return Problem(file, "is damaged");
    // The table is all a search trusts without a check: rising, within the records.
    std::uint32_t previous = 0;
    for (std::size_t code = 0; code <= kFirstDigitsCodes; ++code) {
        const std::uint32_t start = words->FirstWithDigits(code);
        if (start < previous || start > recordCount) return Problem(file, "is damaged");
        previous = start;
    }
    if (previous != recordCount) return Problem(file, "is damaged");
    return std::shared_ptr<const CompiledWords>(std::move(words));
}

CompiledWords::Record CompiledWords::At(std::size_t index) const {
    const unsigned char* at = records_ + index * kRecordBytes;
    return {LoadLittleEndian<std::uint64_t>(at),
            LoadLittleEndian<std::uint32_t>(at + 8),
            LoadLittleEndian<std::uint32_t>(at + 12),
            LoadLittleEndian<std::uint32_t>(at + 16),
            at[20],
            at[21],
            static_cast<WordKind>(at[22]),
            at[23],
            at[24]};
}

bool CompiledWords::Valid(const Record& record) const {
    return record.length > 0 && record.kind <= WordKind::Abbreviation &&
           Inside(record.letters, record.length, pool_.size()) && record.shownLength > 0 &&
           Inside(record.shown, record.shownLength, pool_.size());
}

std::uint32_t CompiledWords::FirstWithDigits(std::size_t code) const {
    return LoadLittleEndian<std::uint32_t>(first_ + 4 * code);
}

void CompiledWordsInput::Add(std::string_view letters, std::string_view shown, std::uint32_t count,
                             int level, WordKind kind) {
    const auto at = static_cast<std::uint32_t>(pool.size());
    pool += letters;
    auto shownAt = at;
    if (shown != letters) {
        shownAt = static_cast<std::uint32_t>(pool.size());
        pool += shown;
    }
    records.push_back({0, at, shownAt, count, static_cast<std::uint8_t>(letters.size()),
                       static_cast<std::uint8_t>(level), kind, 0,
                       static_cast<std::uint8_t>(shown.size())});
}

void CompiledWordsInput::KeepOneOfEach() {
    const KeyMap modern(Keypad::Modern);
    const auto letters = [&](const CompiledWords::Record& r) {
        return std::string_view(pool).substr(r.letters, r.length);
    };
    for (CompiledWords::Record& record : records) record.head = HeadOf(letters(record), modern);
    std::sort(records.begin(), records.end(),
              [&](const CompiledWords::Record& a, const CompiledWords::Record& b) {
                  if (a.head != b.head) return a.head < b.head;
                  const int order = modern.CompareDialOrder(letters(a), letters(b));
                  if (order != 0) return order < 0;
                  return std::tie(a.kind, a.level, a.shown) < std::tie(b.kind, b.level, b.shown);
              });
    const auto sameWord = [&](const CompiledWords::Record& a, const CompiledWords::Record& b) {
        return a.kind == b.kind && letters(a) == letters(b);
    };
    records.erase(std::unique(records.begin(), records.end(), sameWord), records.end());
    // The pool anew in record order: without the letters of the words left
    // out, and with the words a search reads together side by side.
    std::string kept;
    kept.reserve(pool.size());
    for (CompiledWords::Record& r : records) {
        const std::string_view word = letters(r);
        const std::string_view shown = std::string_view(pool).substr(r.shown, r.shownLength);
        r.letters = static_cast<std::uint32_t>(kept.size());
        kept += word;
        r.shown = r.letters;
        if (shown != word) {
            r.shown = static_cast<std::uint32_t>(kept.size());
            kept += shown;
        }
    }
    pool = std::move(kept);
}

std::string CompileWords(CompiledWordsInput input) {
    input.KeepOneOfEach();
    const KeyMap classic(Keypad::Classic);
    const std::vector<std::string_view> listed = ReadExcludedWords(input.excluded);
    const std::unordered_set<std::string_view> excluded(listed.begin(), listed.end());
    for (CompiledWords::Record& record : input.records) {
        const std::string_view word =
            std::string_view(input.pool).substr(record.letters, record.length);
        record.flags = 0;
        if (IsExcluded(word, excluded)) record.flags |= CompiledWords::kOffensive;
        if (std::any_of(word.begin(), word.end(), [&](char c) { return classic.DigitOf(c) == 0; }))
            record.flags |= CompiledWords::kModernKeypad;
    }

    std::string out(kHeaderBytes, '\0');
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    StoreLittleEndian(out, kVersionAt, CompiledWords::kFormatVersion);
    const auto section = [&](HeaderField offsetAt, HeaderField sizeAt, std::string_view bytes) {
        out.resize((out.size() + 7) / 8 * 8, '\0');
        StoreLittleEndian<std::uint64_t>(out, offsetAt, out.size());
        StoreLittleEndian<std::uint64_t>(out, sizeAt, bytes.size());
        out.append(bytes);
    };

    StoreLittleEndian<std::uint64_t>(out, kRecordsAt, out.size());
    StoreLittleEndian<std::uint64_t>(out, kRecordCountAt, input.records.size());
    for (const CompiledWords::Record& r : input.records) {
        AppendLittleEndian(out, r.head);
        AppendLittleEndian(out, r.letters);
        AppendLittleEndian(out, r.shown);
        AppendLittleEndian(out, r.count);
        AppendLittleEndian(out, r.length);
        AppendLittleEndian(out, r.level);
        AppendLittleEndian(out, static_cast<std::uint8_t>(r.kind));
        AppendLittleEndian(out, r.flags);
        AppendLittleEndian(out, r.shownLength);
    }
    StoreLittleEndian<std::uint64_t>(out, kFirstAt, out.size());
    const auto headAt = [&](std::size_t at) { return input.records[at].head; };
    for (const std::uint32_t start : FirstDigitsStarts(input.records.size(), headAt))
        AppendLittleEndian(out, start);
    section(kPoolAt, kPoolSizeAt, input.pool);
    const std::string pairs = WordPairs::InOrder(input.pairs);
    section(kPairsAt, kPairsSizeAt, pairs);
    section(kExcludedAt, kExcludedSizeAt, input.excluded);
    section(kPairIndexAt, kPairIndexSizeAt, WordPairs::MakeIndex(pairs));
    StoreLittleEndian<std::uint64_t>(out, kFileSizeAt, out.size());
    return out;
}

}  // namespace tallamor
