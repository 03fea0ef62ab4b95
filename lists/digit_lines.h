#pragma once
// Most of a long list of numbers is lines of digits alone. Such a block of
// lines is told apart, counted and searched at the speed of memory, and only
// the lines that hold what is looked for are read one by one.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tallamor {

// The first whole lines of `text` (each ends with LF) that are 1 to
// `longest` digits and nothing else, up to the first that is not. It reads
// no further than `longest` + 1 bytes into that one.
struct DigitLines {
    std::string_view lines;
    std::size_t count = 0;
};
DigitLines LeadingDigitLines(std::string_view text, std::size_t longest);

// The lines of `lines` that hold `digits` somewhere, each once, in order,
// with the number of lines before it.
class LinesHolding {
  public:
    LinesHolding(std::string_view lines, std::string_view digits)
        : lines_(lines), digits_(digits) {}

    // The next such line (without its LF), or nullopt at the end.
    std::optional<std::string_view> Next();
    // Lines before the one Next returned.
    std::size_t linesBefore() const { return linesBefore_; }

  private:
    std::string_view lines_;
    std::string_view digits_;
    std::size_t from_ = 0;         // where the search goes on
    std::size_t linesBefore_ = 0;  // lines before from_ ...
    std::size_t counted_ = 0;      // ... counted up to here
};

}  // namespace tallamor
