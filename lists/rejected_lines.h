#pragma once
// The lines of a list that are not numbers, reported as people can act on
// them: the first few each with its line number and what is wrong, then only
// how many more there were. Line text is shown short and printable (other
// bytes as \xNN), so a binary file cannot upset a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallamor {

class RejectedLines {
  public:
    explicit RejectedLines(std::size_t shown = 10) : shown_(shown) {}

    // The line to report for a rejected line ("line 3: Not a telephone
    // number: 555-CALL-NOW"), or empty once the first `shown` were reported.
    std::string Note(std::size_t lineNumber, std::string_view text, std::string_view why);

    std::size_t count() const { return count_; }
    // "... and 5 more lines rejected", or empty when every one was reported.
    std::string More() const;

  private:
    std::size_t shown_;
    std::size_t count_ = 0;
};

// text as one short printable line: at most maxBytes of it, then "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 60);

}  // namespace tallamor
