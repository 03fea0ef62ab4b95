// The INI editor on any file content: after a write, a read gives back the
// written value, and every other line of the file is still there.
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

    // Every original line survives in order, except the one entry line replaced.
    const auto before = Lines(input);
    const auto after = Lines(written);
    std::size_t j = 0, changed = 0;
    for (std::string_view line : before) {
        while (j < after.size() && after[j] != line) {
            ++j;
        }
        if (j == after.size()) {
            ++changed;
            j = 0;
            continue;
        }
        ++j;
    }
    if (changed > 1 || after.size() > before.size() + 3) std::abort();
    return 0;
}
