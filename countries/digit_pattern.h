#pragma once
// A regular expression over digits, of the forms numbering plans are written
// in: digits, \d, classes ([2-9], [0-46-9]), groups (capturing, or (?:...)),
// |, ?, {n}, {n,} and {n,m}, and $ for the end. Matching follows the usual
// backtracking engines (the leftmost alternative that matches, each
// repetition as long as it can), so a match at the start and its groups are
// what such an engine finds. A pattern of more than a few thousand steps is
// refused, and a match takes time at most in proportion to the pattern and
// the text, whatever the pattern. A text of more than 64 digits (no number
// is so long) matches nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallamor {

class DigitPattern {
  public:
    // Nothing when text uses any other form.
    static std::optional<DigitPattern> Compile(std::string_view text);

    // Whether the pattern matches the whole of digits.
    bool Matches(std::string_view digits) const;

    // The first match at the start of digits: its length, and each group's
    // text (empty when it took no part) in groups if given.
    std::optional<std::size_t> MatchesStart(std::string_view digits,
                                            std::vector<std::string>* groups = nullptr) const;

    std::size_t GroupCount() const { return groups_; }
    // The steps the pattern compiled to: its size.
    std::size_t Steps() const { return program_.size(); }

  private:
    enum class Op : std::uint8_t { Digit, Split, Jump, Save, End, Match };
    struct Step {
        Op op;
        std::uint16_t digits = 0;  // Digit: the digits it takes, one bit each
        std::uint32_t to = 0;      // Jump, Split (the one tried first): where to go
        std::uint32_t other = 0;   // Split: where to go when that fails
    };
    struct Node;
    class Parser;
    static std::size_t Size(const Node& node);
    static void Emit(const Node& node, std::vector<Step>& program);
    bool Run(std::string_view digits, bool whole, std::size_t* end,
             std::vector<std::size_t>* slots) const;
    // Nothing when not remembering and the steps ran out.
    std::optional<bool> Try(std::string_view digits, bool whole, std::size_t* end,
                            std::vector<std::size_t>* slots, bool remember) const;

    std::vector<Step> program_;
    std::size_t groups_ = 0;
};

}  // namespace tallamor
