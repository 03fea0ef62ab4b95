/*
 * Finds how often two words are said together, in a text of lines that hold a first word, a second
 * word and a count. The text is owned, mapped from a file or borrowed, and Take checks it and
 * finds where the pairs begin before any lookup. CountOf uses an index when there is one and
 * otherwise searches the lines, which must be in the order InOrder makes. Pairs are handed out as
 * views into the text, which must outlive them.
 */
#include "word_pairs.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "pair_index.h"
#include "sorted_lines.h"

namespace tallamor {

namespace {

// The count at the end of a pair's line; 0 when it is no number.
std::uint64_t CountIn(std::string_view line) {
    std::uint64_t count = 0;
    // Without a space rfind gives npos, and npos + 1 wraps to 0, so the whole line is read as the
    // number. "of the 1234" gives 1234, "of the 12x" gives 0.
    for (char c : line.substr(std::min(line.rfind(' ') + 1, line.size()))) {
        if (c < '0' || c > '9') return 0;
        count = std::min<std::uint64_t>(count * 10 + std::uint64_t(c - '0'),
                                        std::numeric_limits<std::uint64_t>::max() / 10);
    }
    return count;
}

// A pair's first word: the list is in its order (InOrder, LinesStartingWith).
std::string_view FirstWordOf(std::string_view line) {
    return line.substr(0, line.find(' '));
}

}  // namespace

WordPairs::WordPairs(std::string text) : owned_(std::move(text)) {
    Take(owned_);
}

WordPairs WordPairs::FromFile(const std::filesystem::path& file) {
    WordPairs pairs;
    pairs.mapped_ = MappedFile(file, kMaxWordPairsBytes);
    // An oversized file is tested for first, so that it is reported as damaged and not as missing.
    if (pairs.mapped_.TooLarge()) {
        pairs.damage_ = "larger than a pairs list can be";
    } else if (!pairs.mapped_.Mapped()) {
        pairs.notFound_ = true;
    } else {
        pairs.Take(pairs.mapped_.Text());
    }
    return pairs;
}

WordPairs WordPairs::Borrowing(std::string_view text, std::string_view index) {
    WordPairs pairs;
    pairs.Take(text);
    if (pairs.damage_.empty()) {
        pairs.borrowed_ = text;
        // An index that is not valid is ignored, and CountOf falls back to searching the lines.
        if (IsPairIndex(index)) pairs.index_ = index;
    }
    return pairs;
}

std::string WordPairs::MakeIndex(std::string_view text) {
    WordPairs pairs;
    pairs.Take(text);
    // Built from the text after the leading # lines. CountOf uses the index together with Lines(),
    // so both must start at the same place.
    return MakePairIndex(text.substr(pairs.first_));
}

std::string WordPairs::InOrder(std::string_view text) {
    WordPairs pairs;
    pairs.Take(text);
    if (!pairs.damage_.empty()) return std::string(text);
    // Every line ends in LF: Take refuses a list that does not.
    std::vector<std::string_view> lines;
    for (std::string_view rest = text.substr(pairs.first_); !rest.empty();) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // Ordering by first word keeps the lines of one word together for LinesStartingWith: "in a 5",
    // "in the 9", then "inn a 2".
    const auto key = [](std::string_view line) { return std::pair{FirstWordOf(line), line}; };
    const auto before = [&](std::string_view a, std::string_view b) { return key(a) < key(b); };
    if (std::is_sorted(lines.begin(), lines.end(), before)) return std::string(text);
    std::stable_sort(lines.begin(), lines.end(), before);
    std::string ordered(text.substr(0, pairs.first_));
    ordered.reserve(text.size());
    for (const std::string_view line : lines) ordered.append(line).push_back('\n');
    return ordered;
}

void WordPairs::Take(std::string_view text) {
    if (text.size() > kMaxWordPairsBytes) {
        damage_ = "larger than a pairs list can be";
    } else if (!text.empty() && text.back() != '\n') {
        // A cut can fall inside a count and leave 12 of 1234, which would still read as a number.
        damage_ = "the last line is cut off";
    }
    if (!damage_.empty()) {
        // text may be a view of owned_ or mapped_, so it must not be read after this.
        owned_.clear();
        mapped_ = MappedFile();
        return;
    }
    while (first_ < text.size() && text[first_] == '#') {
        const std::size_t end = text.find('\n', first_);
        first_ = end == std::string_view::npos ? text.size() : end + 1;
    }
}

std::uint64_t WordPairs::CountOf(std::string_view first, std::string_view second) const {
    if (!index_.empty()) {
        const auto line = FindPairLine(index_, Lines(), first, second);
        return line ? CountIn(*line) : 0;
    }
    // The key "of the" is compared with each line up to its last space, which leaves the count
    // out.
    std::string key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append(" ").append(second);
    const auto line = FindSortedLine(
        Lines(), [&](std::string_view l) { return l.substr(0, l.rfind(' ')).compare(key); },
        kMaxPairLineBytes);
    return line ? CountIn(*line) : 0;
}

std::string_view WordPairs::LinesStartingWith(std::string_view first) const {
    const std::string_view lines = Lines();
    const std::size_t from = FirstLineNotBefore(
        lines, [&](std::string_view line) { return FirstWordOf(line) < first; }, kMaxPairLineBytes);
    const std::size_t to = FirstLineNotBefore(
        lines, [&](std::string_view line) { return FirstWordOf(line) <= first; },
        kMaxPairLineBytes);
    // In a list out of order to may come before from; max then gives an empty range where the
    // subtraction would wrap around.
    return lines.substr(from, std::max(from, to) - from);
}

std::vector<std::pair<std::string_view, std::uint64_t>> WordPairs::PairsStartingWith(
    std::string_view first) const {
    return PairsIn(first, LinesStartingWith(first));
}

std::vector<std::pair<std::string_view, std::uint64_t>> WordPairs::PairsIn(std::string_view first,
                                                                           std::string_view lines) {
    std::vector<std::pair<std::string_view, std::uint64_t>> pairs;
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        const std::size_t space = line.find(' ');
        if (line.substr(0, space) != first) break;
        // In "in the 9" the spaces are at 2 and 6, so this takes 3 characters from 3 on: "the".
        const std::string_view second = line.substr(space + 1, line.rfind(' ') - space - 1);
        pairs.emplace_back(second, CountIn(line));
        lines.remove_prefix(std::min(lines.size(), end + 1));
    }
    return pairs;
}

}  // namespace tallamor
