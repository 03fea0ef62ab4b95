#include "number_lines.h"

namespace tallamor {

namespace {

// Whether a tab stands outside the quoted fields: a tab inside quotes is part
// of a CSV field. A quote opens a field at the line's start or after a comma
// or tab, past spaces; "" inside one is a quote.
bool HasTabOutsideQuotes(std::string_view line) {
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                ++i;
            } else if (c == '"') {
                quoted = false;
            }
        } else if (c == '\t') {
            return true;
        } else if (c == '"' && fieldStart) {
            quoted = true;
        } else if (c != ' ') {
            fieldStart = c == ',';
        }
    }
    return false;
}

}  // namespace

std::string NumberField(std::string_view line, std::size_t column) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (column == 0) return std::string(line);
    const char separator = HasTabOutsideQuotes(line) ? '\t' : ',';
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

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool IsHeaderLine(std::string_view line, std::size_t column) {
    return column > 0 && NumberField(line, column).find_first_of("0123456789") == std::string::npos;
}

NumberOnLine ReadNumberOnLine(std::string_view line, std::size_t column, std::string_view country,
                              const NumberingPlans& plans) {
    NumberOnLine read;
    if (IsBlankLine(line)) return read;
    read.field = NumberField(line, column);
    if (IsBlankLine(read.field)) {
        read.why = "No number in column " + std::to_string(column);
        return read;
    }
    auto number = ReadCountryNumber(read.field, country, plans);
    // As the list wrote it: what rank's JSON and the Choose window show.
    const std::size_t first = read.field.find_first_not_of(" \t");
    read.field = read.field.substr(first, read.field.find_last_not_of(" \t") + 1 - first);
    if (auto* error = std::get_if<CountryNumberError>(&number)) {
        // The reason alone: the line itself is shown beside it.
        read.why = error->message.substr(0, error->message.find(": "));
        return read;
    }
    read.number = std::move(std::get<CountryNumber>(number));
    return read;
}

}  // namespace tallamor
