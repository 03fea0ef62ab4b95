#include "rejected_lines.h"

namespace tallamor {

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < maxBytes; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown.push_back(static_cast<char>(c));
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown.push_back(kHex[c >> 4]);
            shown.push_back(kHex[c & 15]);
        }
    }
    if (text.size() > maxBytes) shown += "...";
    return shown;
}

std::string RejectedLines::Note(std::size_t lineNumber, std::string_view text,
                                std::string_view why) {
    if (++count_ > shown_) return {};
    return "line " + std::to_string(lineNumber) + ": " + std::string(why) + ": " + Printable(text);
}

std::string RejectedLines::More() const {
    if (count_ <= shown_) return {};
    const std::size_t more = count_ - shown_;
    return "... and " + std::to_string(more) + " more line" + (more == 1 ? "" : "s") + " rejected";
}

}  // namespace tallamor
