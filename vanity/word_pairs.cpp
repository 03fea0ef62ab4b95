#include "word_pairs.h"

#include <algorithm>
#include <limits>

namespace tallamor {

namespace {

// Two words of 64 letters, a count, and the spaces between.
constexpr std::size_t kMaxPairLine = 2 * 64 + 2 + 20;

}  // namespace

WordPairs::WordPairs(std::string text) : owned_(std::move(text)) {
    Take(owned_);
}

WordPairs WordPairs::FromFile(const std::filesystem::path& file) {
    WordPairs pairs;
    pairs.mapped_ = MappedFile(file, kMaxWordPairsBytes);
    if (pairs.mapped_.TooLarge()) {
        pairs.damage_ = "larger than a pairs list can be";
    } else if (!pairs.mapped_.Mapped()) {
        pairs.notFound_ = true;
    } else {
        pairs.Take(pairs.mapped_.Text());
    }
    return pairs;
}

void WordPairs::Take(std::string_view text) {
    if (text.size() > kMaxWordPairsBytes) {
        damage_ = "larger than a pairs list can be";
    } else if (!text.empty() && text.back() != '\n') {
        damage_ = "the last line is cut off";
    }
    if (!damage_.empty()) {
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
    std::string key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append(" ").append(second);
    const std::string_view text = Lines();
    // Lines that start in [lo, hi) are still in question; lo is a line start.
    std::size_t lo = 0;
    std::size_t hi = text.size();
    while (lo < hi) {
        std::size_t start = lo + (hi - lo) / 2;
        const std::size_t floor = start > lo + kMaxPairLine ? start - kMaxPairLine : lo;
        while (start > floor && text[start - 1] != '\n') --start;
        if (start != lo && text[start - 1] != '\n') return 0;  // a line no pair has
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::size_t countAt = line.rfind(' ');
        if (countAt == std::string_view::npos) return 0;
        const int order = line.substr(0, countAt).compare(key);
        if (order == 0) {
            std::uint64_t count = 0;
            for (char c : line.substr(countAt + 1)) {
                if (c < '0' || c > '9') return 0;
                count = std::min<std::uint64_t>(count * 10 + std::uint64_t(c - '0'),
                                                std::numeric_limits<std::uint64_t>::max() / 10);
            }
            return count;
        }
        if (order < 0) {
            lo = end + 1;
        } else {
            hi = start;
        }
    }
    return 0;
}

}  // namespace tallamor
