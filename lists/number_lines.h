#pragma once
// The number on one line of a list of numbers: the whole line, or one field
// of a CSV (commas) or TSV (tabs) line, as carriers' exports of available
// numbers come. A field may be quoted ("1-800-356-9377", with "" for a quote).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "country_numbers.h"

namespace tallamor {

// Field column (1 for the first) of line, or the whole line when column is 0;
// empty when the line has fewer fields. A line holding a tab outside quoted
// fields is split at tabs, any other at commas. A trailing CR is no part of
// the line.
std::string NumberField(std::string_view line, std::size_t column);

// Whether a line holds nothing but blanks.
bool IsBlankLine(std::string_view line);

// Whether the first line of a list that is not blank is a header: a column
// is asked for, and that field holds no digit (it names the columns).
bool IsHeaderLine(std::string_view line, std::size_t column);

// What one line of a list holds: the number in field column (or the whole
// line) read as a number of country, or why there is none.
struct NumberOnLine {
    std::optional<CountryNumber> number;
    std::string field;  // the text read as the number, without the blanks around it
    std::string why;    // the reason a line that is not blank holds no number
};
NumberOnLine ReadNumberOnLine(std::string_view line, std::size_t column, std::string_view country,
                              const NumberingPlans& plans = NumberingPlans::Installed());

}  // namespace tallamor
