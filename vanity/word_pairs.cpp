#include "word_pairs.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tallamor {

namespace {

// Two words of 64 letters, a count, and the spaces between.
constexpr std::size_t kMaxPairLine = 2 * 64 + 2 + 20;

}  // namespace

WordPairs::WordPairs(std::string text) : text_(std::move(text)) {
    if (text_.size() > kMaxWordPairsBytes) {
        damage_ = "larger than a pairs list can be";
    } else if (!text_.empty() && text_.back() != '\n') {
        damage_ = "the last line is cut off";
    } else {
        // No line longer than a pair: a lookup then never scans far.
        std::size_t line = 1;
        for (const char* p = text_.data(); p < text_.data() + text_.size(); ++line) {
            const auto* end = static_cast<const char*>(
                std::memchr(p, '\n', static_cast<std::size_t>(text_.data() + text_.size() - p)));
            if (end - p > static_cast<std::ptrdiff_t>(kMaxPairLine) && *p != '#') {
                damage_ = "line " + std::to_string(line) + " is too long for a pair";
                break;
            }
            p = end + 1;
        }
    }
    if (!damage_.empty()) {
        text_.clear();
        text_.shrink_to_fit();
    }
    while (firstLine_ < text_.size() && text_[firstLine_] == '#') {
        const std::size_t end = text_.find('\n', firstLine_);
        firstLine_ = end == std::string::npos ? text_.size() : end + 1;
    }
}

std::uint64_t WordPairs::CountOf(std::string_view first, std::string_view second) const {
    std::string key;
    key.reserve(first.size() + 1 + second.size());
    key.append(first).append(" ").append(second);
    const std::string_view text(text_);
    // Lines that start in [lo, hi) are still in question; lo is a line start.
    std::size_t lo = firstLine_;
    std::size_t hi = text.size();
    while (lo < hi) {
        std::size_t start = lo + (hi - lo) / 2;
        while (start > lo && text[start - 1] != '\n') --start;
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
