#include "profile_ini.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "ascii_case.h"
#include "atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxProfileBytes = 16 << 20;

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

struct Line {
    std::size_t begin;  // offset of the line in the text
    std::size_t end;    // offset just past its content (before LF)
    std::string_view content;
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos) lf = text.size();
        lines.push_back({pos, lf, text.substr(pos, lf - pos)});
        pos = lf + 1;
    }
    return lines;
}

// "[name]" -> name; nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// "name=value" -> name; nothing for other lines.
std::optional<std::string_view> EntryName(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = Trim(line.substr(0, eq));
    if (name.empty() || name.front() == ';') return std::nullopt;
    return name;
}

// The lines of the first section named section: [first, last) indices, past its header.
struct SectionSpan {
    std::size_t first;
    std::size_t last;
};
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i].content);
        if (!name || !tallamor::EqualsIgnoringAsciiCase(*name, section)) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && !SectionName(lines[j].content)) ++j;
        return SectionSpan{i + 1, j};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> IniRead(std::string_view text, std::string_view section,
                                   std::string_view entry) {
    const auto lines = SplitLines(text);
    const auto span = FindSection(lines, section);
    if (!span) return std::nullopt;
    for (std::size_t i = span->first; i < span->last; ++i) {
        const auto name = EntryName(lines[i].content);
        if (name && tallamor::EqualsIgnoringAsciiCase(*name, entry)) {
            const std::string_view line = lines[i].content;
            return std::string(Trim(line.substr(line.find('=') + 1)));
        }
    }
    return std::nullopt;
}

std::string IniWrite(std::string_view text, std::string_view section, std::string_view entry,
                     std::string_view value) {
    const auto lines = SplitLines(text);
    // Lines we add follow the file's own line ends.
    const bool crlf =
        !lines.empty() && !lines[0].content.empty() && lines[0].content.back() == '\r';
    const std::string eol = crlf ? "\r\n" : "\n";
    std::string newLine = std::string(entry) + "=" + std::string(value);

    std::string result(text);
    const auto span = FindSection(lines, section);
    if (!span) {
        if (!result.empty() && result.back() != '\n') result += eol;
        result.append("[").append(section).append("]").append(eol);
        result.append(newLine).append(eol);
        return result;
    }
    for (std::size_t i = span->first; i < span->last; ++i) {
        const auto name = EntryName(lines[i].content);
        if (name && tallamor::EqualsIgnoringAsciiCase(*name, entry)) {
            const bool keepCr = !lines[i].content.empty() && lines[i].content.back() == '\r';
            result.replace(lines[i].begin, lines[i].end - lines[i].begin,
                           newLine + (keepCr ? "\r" : ""));
            return result;
        }
    }
    // After the section's last non-blank line, so blank separators stay below.
    std::size_t after = span->first - 1;
    for (std::size_t i = span->first; i < span->last; ++i) {
        if (!Trim(lines[i].content).empty()) after = i;
    }
    const Line& anchor = lines[after];
    if (anchor.end == text.size()) {  // the last line has no line end yet
        result += eol + newLine + eol;
    } else {
        result.insert(anchor.end + 1, newLine + eol);
    }
    return result;
}

int ParseLeadingInt(std::string_view value) {
    value = Trim(value);
    bool negative = false;
    if (!value.empty() && (value.front() == '-' || value.front() == '+')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    long long magnitude = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        magnitude = std::min<long long>(magnitude * 10 + (c - '0'), 1LL << 32);
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(signedValue, INT_MIN, INT_MAX));
}

std::optional<std::string> ReadProfileFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxProfileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

bool WriteProfileFile(const fs::path& path, std::string_view content) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    tallamor::AtomicFile file(path);
    if (!file.Open()) return false;
    const auto size = static_cast<std::streamsize>(content.size());
    if (file.Buffer().sputn(content.data(), size) != size) return false;
    return file.Commit();
}
