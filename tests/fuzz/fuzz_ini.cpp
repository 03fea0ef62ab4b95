// The INI editor on any file content: after a write, a read gives back the
// written value, and every other line of the file is still there, in order.
// Input: section NUL entry NUL value NUL file content.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "profile_ini.h"

using namespace std::string_view_literals;

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) lf = text.size();
        lines.push_back(text.substr(pos, lf - pos));
        pos = lf + 1;
    }
    return lines;
}

// A name or value the program could write: no line structure, no blanks at the ends.
bool Plain(std::string_view s, bool name) {
    if (s.find_first_of(name ? "\r\n=[];\0"sv : "\r\n\0"sv) != std::string_view::npos) return false;
    if (!s.empty() &&
        (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t')) {
        return false;
    }
    return !name || !s.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (auto& part : parts) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) return 0;
        part = input.substr(0, nul);
        input.remove_prefix(nul + 1);
    }
    const auto [section, entry, value] = parts;
    if (!Plain(section, true) || !Plain(entry, true) || !Plain(value, false)) return 0;

    const std::string written = IniWrite(input, section, entry, value);
    const auto read = IniRead(written, section, entry);
    if (!read || *read != value) std::abort();

    // Every other line survives, in order. An entry that was there has its
    // line replaced in place; a new one adds its line, and its section's
    // header when that is new too, losing no line.
    const auto before = Lines(input);
    const auto after = Lines(written);
    if (IniRead(input, section, entry)) {
        if (after.size() != before.size()) std::abort();
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        if (changed > 1) std::abort();
    } else {
        if (after.size() < before.size() + 1 || after.size() > before.size() + 2) std::abort();
        // A last line without a line end may gain the CR of the CR LF that
        // now ends it.
        const bool unterminated = !input.empty() && input.back() != '\n';
        std::size_t j = 0;
        for (std::size_t i = 0; i < before.size(); ++i, ++j) {
            const auto same = [&](std::string_view line) {
                return line == before[i] ||
                       (unterminated && i + 1 == before.size() && line.starts_with(before[i]) &&
                        line.substr(before[i].size()) == "\r");
            };
            while (j < after.size() && !same(after[j])) ++j;
            if (j == after.size()) std::abort();
        }
    }
    return 0;
}
