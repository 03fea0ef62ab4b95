#include "digit_lines.h"

#include <algorithm>
#include <cstring>

namespace tallamor {

DigitLines LeadingDigitLines(std::string_view text, std::size_t longest) {
    std::size_t count = 0;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size() && at - lineStart <= longest; ++at) {
        const char c = text[at];
        if (c == '\n') {
            if (at == lineStart) break;  // a blank line
            ++count;
            lineStart = at + 1;
        } else if (static_cast<unsigned char>(c - '0') >= 10) {
            break;
        }
    }
    return {text.substr(0, lineStart), count};
}

std::optional<std::string_view> LinesHolding::Next() {
    if (digits_.empty() || from_ >= lines_.size()) return std::nullopt;
    const char* base = lines_.data();
    const void* hit = ::memmem(base + from_, lines_.size() - from_, digits_.data(), digits_.size());
    if (hit == nullptr) {
        from_ = lines_.size();
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - base);
    const void* before = ::memrchr(base + from_, '\n', at - from_);
    const std::size_t begin =
        before == nullptr ? from_
                          : static_cast<std::size_t>(static_cast<const char*>(before) - base) + 1;
    const void* after = std::memchr(base + at, '\n', lines_.size() - at);
    const std::size_t end = after == nullptr
                                ? lines_.size()
                                : static_cast<std::size_t>(static_cast<const char*>(after) - base);
    linesBefore_ += static_cast<std::size_t>(std::count(base + counted_, base + begin, '\n'));
    counted_ = begin;
    from_ = std::min(end + 1, lines_.size());
    return lines_.substr(begin, end - begin);
}

}  // namespace tallamor
