#include "number_lines.h"

namespace tallamor {

std::string NumberField(std::string_view line, std::size_t column) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (column == 0) return std::string(line);
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ',';
    std::size_t field = 1;
    std::string value;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                value.push_back(c);
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                value.push_back('"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == separator) {
            if (field == column) return value;
            ++field;
            value.clear();
        } else if (c == '"' && value.find_first_not_of(' ') == std::string::npos) {
            quoted = true;
            value.clear();
        } else {
            value.push_back(c);
        }
    }
    return field == column ? value : std::string();
}

}  // namespace tallamor
