#include "word_counts.h"

#include <algorithm>
#include <limits>

namespace tallamor {

WordCounts::WordCounts(std::string text) : text_(std::move(text)) {
    while (firstLine_ < text_.size() && text_[firstLine_] == '#') {
        const std::size_t end = text_.find('\n', firstLine_);
        firstLine_ = end == std::string::npos ? text_.size() : end + 1;
    }
}

int WordCounts::Compare(std::string_view listed, std::string_view word) const {
    const std::size_t common = std::min(listed.size(), word.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char a = keys_.DigitOf(listed[i]);
        const char b = keys_.DigitOf(word[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    if (listed.size() != word.size()) return listed.size() < word.size() ? -1 : 1;
    return listed.compare(word);
}

std::uint32_t WordCounts::CountOf(std::string_view word) const {
    const std::string_view text(text_);
    // Lines that start in [lo, hi) are still in question; lo is a line start.
    std::size_t lo = firstLine_;
    std::size_t hi = text.size();
    while (lo < hi) {
        std::size_t start = lo + (hi - lo) / 2;
        while (start > lo && text[start - 1] != '\n') --start;
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::size_t space = line.find(' ');
        const int order = Compare(line.substr(0, space), word);
        if (order == 0) {
            std::uint64_t count = 0;
            for (char c : line.substr(std::min(space + 1, line.size()))) {
                if (c < '0' || c > '9') break;
                count = std::min<std::uint64_t>(count * 10 + std::uint64_t(c - '0'),
                                                std::numeric_limits<std::uint32_t>::max());
            }
            return static_cast<std::uint32_t>(count);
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
