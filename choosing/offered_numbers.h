#pragma once
// OfferedNumbers: a list of numbers someone is offered (a carrier's export,
// a pasted column), each with its best spelling, as `tallamor-cli rank`
// ranks it with the same choices: best first by score, then by the
// spelling's value, then in the list's order. The lines that hold no number
// are kept with the reason, never dropped.
//
// Rows are held compactly (a million take about 70 MB): the texts of a row
// lie together, in the buffer the worker that ranked it wrote. Built on worker threads; once built
// it is read-only but for its order (SortBy), and is read from one thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "country_numbers.h"
#include "number_pattern.h"
#include "shown_spelling.h"
#include "spellings.h"

namespace tallamor {

class Dictionary;

// A line of the list that holds no number, as the user wrote it.
struct BadLine {
    std::size_t line;  // from 1
    std::string text;  // printable and short (rejected_lines.h)
    std::string why;
};

// What the list's numbers are read as, and how their spellings are found
// and shown.
struct OfferedChoices {
    std::size_t column = 0;      // 0: the whole line; else a CSV or TSV field
    std::string country = "US";  // of numbers written without a country code
    LetterForm form = LetterForm::Marked;
    SpellingOptions search;  // as rank's --min-length and --whole
    unsigned jobs = 0;       // worker threads; 0: one a processor
};

// Cancel: set to stop a build at the next few lines. Progress: the lines
// done so far, called now and then from one of the workers.
struct BuildControl {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(std::size_t linesDone, std::size_t lines)> progress;
};

enum class OfferedColumn { Number, Spelling, Score, Dial };

class OfferedNumbers {
  public:
    OfferedNumbers() = default;

    // The numbers of a list's text (one a line; a header line skipped when a
    // column is read), each with its best spelling, in rank's order. An
    // empty list with cancelled() true when control.cancel was set.
    static OfferedNumbers Rank(std::string_view text, const Dictionary& dictionary,
                               const OfferedChoices& choices, const BuildControl& control = {},
                               const NumberingPlans& plans = NumberingPlans::Installed());
    // The numbers of ranked that hold pattern, each spelled with the pattern
    // in place, best spelled first: what find gives for them.
    static OfferedNumbers Find(const OfferedNumbers& ranked, const NumberPattern& pattern,
                               const Dictionary& dictionary, const OfferedChoices& choices,
                               const BuildControl& control = {},
                               const NumberingPlans& plans = NumberingPlans::Installed());

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    bool cancelled() const { return cancelled_; }
    // Lines read, the header and blank lines among them.
    std::size_t lines() const { return lines_; }
    const std::vector<BadLine>& badLines() const { return badLines_; }

    // Row i in the present order: the number as written, its best spelling
    // as rank shows it, its score and the digits to dial.
    std::string_view Number(std::size_t i) const { return Text(i, 0); }
    std::string_view Spelling(std::size_t i) const { return Text(i, 1); }
    std::string_view Dial(std::size_t i) const { return Text(i, 2); }
    int Score(std::size_t i) const { return rows_[order_[i]].score; }

    // Orders the rows by column, ties in rank's order; Score descending is
    // rank's order itself.
    void SortBy(OfferedColumn column, bool descending);

  private:
    struct Row {
        std::uint32_t line;
        std::int32_t score;
        std::int64_t value;
        std::uint32_t texts;  // which of texts_ holds its number, spelling and dial,
        std::uint32_t at;     // from where, each ended by '\0'

        // Rank's order: the higher score, then the higher value, then the earlier line.
        bool operator<(const Row& other) const {
            if (score != other.score) return score > other.score;
            if (value != other.value) return value > other.value;
            return line < other.line;
        }
    };
    struct Chunk;  // what one worker made of some lines
    struct ListLine {
        std::uint32_t number;  // from 1
        std::string_view text;
    };
    using SpellOne = std::function<std::optional<tallamor::Spelling>(NumberToSpell)>;
    static OfferedNumbers Build(std::vector<ListLine> lines, const Dictionary& dictionary,
                                const OfferedChoices& choices, const BuildControl& control,
                                const NumberingPlans& plans,
                                const std::function<SpellOne()>& makeSpeller);
    std::string_view Text(std::size_t i, int field) const { return Field(order_[i], field); }
    std::string_view Field(std::uint32_t row, int field) const;

    std::vector<Row> rows_;             // in rank's order
    std::vector<std::uint32_t> order_;  // rows shown, as sorted
    std::vector<std::string> texts_;    // as the workers wrote them: never copied
    std::vector<BadLine> badLines_;
    std::size_t lines_ = 0;
    bool cancelled_ = false;
};

// The rows of list as CSV (RFC 4180): a header, then number, spelling, score
// and digits to dial, each row ended by CR LF; written row by row.
void WriteOfferedNumbersCsv(const OfferedNumbers& list, std::ostream& out);

// The rows given (indexes in the present order) as tab-separated lines, as
// Copy puts them on the clipboard: number, spelling, score, digits to dial.
std::string OfferedRowsText(const OfferedNumbers& list, const std::vector<std::size_t>& rows);

}  // namespace tallamor
