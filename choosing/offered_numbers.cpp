/*
 * Turns a text of phone numbers into a table of numbers with their spellings, which can be
 * reordered and written out. Rank splits the text into lines and Find takes the rows of an earlier
 * list; both hand them to Build, which spells them in chunks on several threads and then joins the
 * results on the calling one. A row holds no text itself: it names a buffer in texts_ and an
 * offset into it, from which Field finds its strings. Once built, rows_ keeps its order, and
 * SortBy rearranges only the indices in order_.
 */
#include "offered_numbers.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <numeric>
#include <ostream>
#include <thread>

#include "best_spelling.h"
#include "number_lines.h"
#include "pattern_spelling.h"
#include "rejected_lines.h"

namespace tallamor {

namespace {

// Lines handed to a worker at a time: few enough that cancelling answers at
// once, enough that the workers seldom meet.
constexpr std::size_t kChunkLines = 512;

// The closing NUL is what Field steps over, so a row needs only the offset of its first text.
void AppendField(std::string& texts, std::string_view text) {
    texts.append(text);
    texts.push_back('\0');
}

}  // namespace

// What one chunk of lines gave: its rows (texts in its own buffer) and bad lines.
struct OfferedNumbers::Chunk {
    std::vector<Row> rows;
    std::string texts;
    std::vector<BadLine> bad;
};

// Blocks until the work is done, cancelled or failed. The texts behind lines must stay alive until
// then; the finished list keeps its own copies of the fields. makeSpeller is called once in each
// worker, possibly at the same time, and the speller it returns stays with that worker.
OfferedNumbers OfferedNumbers::Build(std::vector<ListLine> lines, const Dictionary& dictionary,
                                     const OfferedChoices& choices, const BuildControl& control,
                                     const NumberingPlans& plans,
                                     const std::function<SpellOne()>& makeSpeller) {
    // Rounds up: 1,300 lines make 3 chunks, the last with 276 lines.
    const std::size_t chunks = (lines.size() + kChunkLines - 1) / kChunkLines;
    // Each chunk has its own slot and the vector never grows, so workers can fill their slots
    // without a lock.
    std::vector<Chunk> done(chunks);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> linesDone{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto cancelled = [&] {
        return failed.load() || (control.cancel != nullptr && control.cancel->load());
    };
    const auto work = [&] {
        try {
            const SpellOne spell = makeSpeller();
            // The atomic step hands each chunk to just one worker. Cancelling is checked only
            // here, so a chunk once begun is finished.
            for (std::size_t c; !cancelled() && (c = next++) < chunks;) {
                Chunk& chunk = done[c];
                const std::size_t end = std::min(lines.size(), (c + 1) * kChunkLines);
                for (std::size_t i = c * kChunkLines; i < end; ++i) {
                    const ListLine& line = lines[i];
                    const NumberOnLine read =
                        ReadNumberOnLine(line.text, choices.column, choices.country, plans);
                    if (!read.number) {
                        // A line with neither a number nor a reason is passed over silently; only
                        // one with a reason is reported as bad.
                        if (!read.why.empty())
                            chunk.bad.push_back({line.number, Printable(line.text), read.why});
                        continue;
                    }
                    const CountryNumber& number = *read.number;
                    const std::optional<tallamor::Spelling> spelling = spell(number.ToSpell());
                    // A number without a spelling gets no row and isn't a bad line either.
                    if (!spelling) continue;
                    const auto at = static_cast<std::uint32_t>(chunk.texts.size());
                    // Field relies on this order: 0 is the number as written, 1 its spelling, 2
                    // the digits to dial.
                    AppendField(chunk.texts, read.field);
                    AppendField(chunk.texts,
                                ShownNumberText(number, ShownSpelling(dictionary, number.text,
                                                                      *spelling, choices.form)));
                    AppendField(chunk.texts, DialDigits(number));
                    // Offsets begin at 0 again in every chunk's buffer, so the row needs the
                    // chunk's index as well.
                    chunk.rows.push_back({line.number, spelling->score, spelling->value,
                                          static_cast<std::uint32_t>(c), at});
                }
                const std::size_t sum = linesDone += end - c * kChunkLines;
                // Runs on whichever worker finished the chunk, so calls can overlap and a smaller
                // sum can arrive after a larger one.
                if (control.progress) control.progress(sum, lines.size());
            }
        } catch (...) {
            // Out of memory, or a fault: the build stops and says so.
            std::lock_guard lock(failureMutex);
            // Keeps the first failure only; the flag then stops the other workers before their
            // next chunk.
            if (!failure) failure = std::current_exception();
            failed = true;
        }
    };
    const unsigned jobs =
        choices.jobs != 0 ? choices.jobs : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    try {
        // Counts from 1 because the calling thread works too: 8 jobs and 3 chunks start 2 threads.
        // An empty list starts none.
        for (unsigned j = 1; j < std::min<std::size_t>(jobs, chunks); ++j)
            workers.emplace_back(work);
    } catch (...) {
        // No thread to be had: those started stop, and the build says why.
        failed = true;
        // A std::thread destroyed while still joinable ends the program, so those already started
        // are joined before the exception leaves.
        for (std::thread& worker : workers) worker.join();
        throw;
    }
    work();
    for (std::thread& worker : workers) worker.join();
    // Safe to read without the mutex, as the workers have been joined.
    if (failure) std::rethrow_exception(failure);

    std::vector<ListLine>().swap(lines);  // the list's text stays; its index goes
    OfferedNumbers list;
    // A cancel that comes after the last chunk still counts: the result is then an empty list
    // marked as cancelled.
    if (control.cancel != nullptr && control.cancel->load()) {
        list.cancelled_ = true;
        return list;
    }
    std::size_t rows = 0;
    for (const Chunk& chunk : done) rows += chunk.rows.size();
    list.rows_.reserve(rows);
    list.texts_.reserve(done.size());
    for (Chunk& chunk : done) {
        list.rows_.insert(list.rows_.end(), chunk.rows.begin(), chunk.rows.end());
        // One buffer per chunk, even an empty one, in chunk order: the index stored in each row
        // must match its place in texts_.
        list.texts_.push_back(std::move(chunk.texts));
        std::move(chunk.bad.begin(), chunk.bad.end(), std::back_inserter(list.badLines_));
        // Frees each chunk as soon as it is merged, so that the rows aren't all held twice until
        // the end.
        chunk = {};
    }
    std::sort(list.rows_.begin(), list.rows_.end());
    list.order_.resize(list.rows_.size());
    std::iota(list.order_.begin(), list.order_.end(), 0u);
    return list;
}

OfferedNumbers OfferedNumbers::Rank(std::string_view text, const Dictionary& dictionary,
                                    const OfferedChoices& choices, const BuildControl& control,
                                    const NumberingPlans& plans) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 mark
    std::vector<ListLine> lines;
    std::uint32_t number = 0;
    bool beforeFirstText = true;  // only blank lines so far: a header may come
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line break the line runs to the end of the text. A break at the very
        // end adds no empty line: "a\nb\n" gives 2 lines.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (beforeFirstText && !IsBlankLine(line)) {
            beforeFirstText = false;
            // Only the first line with text can be a header. It is dropped but was already
            // counted, so later lines keep their numbers in the text.
            if (IsHeaderLine(line, choices.column)) continue;
        }
        lines.push_back({number, line});
    }
    OfferedNumbers list = Build(std::move(lines), dictionary, choices, control, plans, [&] {
        // std::function needs something it can copy, hence the shared pointer; each worker still
        // gets a BestSpellings of its own.
        return [best = std::make_shared<BestSpellings>(dictionary, choices.search)](
                   NumberToSpell toSpell) { return best->Best(toSpell); };
    });
    list.lines_ = number;
    return list;
}

OfferedNumbers OfferedNumbers::Find(const OfferedNumbers& ranked, const NumberPattern& pattern,
                                    const Dictionary& dictionary, const OfferedChoices& choices,
                                    const BuildControl& control, const NumberingPlans& plans) {
    // Each number as written, on the line it came from: read again as the
    // whole line, with the pattern in place.
    std::vector<ListLine> lines;
    lines.reserve(ranked.rows_.size());
    // The view ends at the first NUL and so covers just field 0, the number as written. It points
    // into ranked, which must outlive the Build below.
    for (const Row& row : ranked.rows_)
        lines.push_back({row.line, std::string_view(ranked.texts_[row.texts].data() + row.at)});
    // The rows come in rank order; sorting by line makes the bad lines come out in the order of
    // the text.
    std::sort(lines.begin(), lines.end(),
              [](const ListLine& a, const ListLine& b) { return a.number < b.number; });
    OfferedChoices asWritten = choices;
    // The stored text is already the field cut from its line, so the column chosen for the
    // original list no longer applies.
    asWritten.column = 0;
    OfferedNumbers list = Build(std::move(lines), dictionary, asWritten, control, plans, [&] {
        return [speller = std::make_shared<PatternSpeller>(dictionary, choices.search), &pattern](
                   NumberToSpell toSpell) { return speller->Spell(toSpell, pattern, false); };
    });
    // Stays the line count of the original text, not the number of rows searched.
    list.lines_ = ranked.lines_;
    return list;
}

// row is an index into rows_, not a position in the sorted view. Field 2 is reached by skipping
// two texts, each with its NUL.
std::string_view OfferedNumbers::Field(std::uint32_t row, int field) const {
    const char* at = texts_[rows_[row].texts].data() + rows_[row].at;
    for (; field > 0; --field) at += std::char_traits<char>::length(at) + 1;
    return at;
}

void OfferedNumbers::SortBy(OfferedColumn column, bool descending) {
    std::iota(order_.begin(), order_.end(), 0u);
    if (column == OfferedColumn::Score) {
        // Descending is rank's own order; ascending keeps rank's order among equals.
        if (!descending) {
            std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
                return rows_[a].score < rows_[b].score;
            });
        }
        return;
    }
    const int field = column == OfferedColumn::Number     ? 0
                      : column == OfferedColumn::Spelling ? 1
                                                          : 2;
    // Each row's text found once, and sorted beside its row: no comparison
    // looks elsewhere for it.
    std::vector<std::pair<std::string_view, std::uint32_t>> keyed(rows_.size());
    for (std::uint32_t row = 0; row < keyed.size(); ++row) keyed[row] = {Field(row, field), row};
    // Compares bytes, not numeric values, so "10" comes before "9". The tie-break on the row index
    // gives one fixed order, and equals keep rank's order in both directions.
    std::sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        if (order != 0) return descending ? order > 0 : order < 0;
        return a.second < b.second;  // equals in rank's order
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) order_[i] = keyed[i].second;
}

namespace {

// A CSV field: quoted when it holds a comma, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        // A quote inside a quoted field is doubled: a "b" becomes "a ""b""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void WriteOfferedNumbersCsv(const OfferedNumbers& list, std::ostream& out) {
    std::string line = "number,spelling,score,digits\r\n";
    // Pass 0 writes the header and pass i writes row i - 1, so an empty list still gives a header.
    // Clearing line between passes lets its buffer be used again.
    for (std::size_t i = 0; i <= list.size(); line.clear(), ++i) {
        if (i > 0) {
            AppendCsvField(line, list.Number(i - 1));
            line += ',';
            AppendCsvField(line, list.Spelling(i - 1));
            line += ',';
            line += std::to_string(list.Score(i - 1));
            line += ',';
            AppendCsvField(line, list.Dial(i - 1));
            line += "\r\n";
        }
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
    }
}

std::string OfferedRowsText(const OfferedNumbers& list, const std::vector<std::size_t>& rows) {
    std::string out;
    for (const std::size_t i : rows) {
        // Positions past the end are skipped; the others keep the caller's order, repeats
        // included.
        if (i >= list.size()) continue;
        out.append(list.Number(i)).append("\t").append(list.Spelling(i)).append("\t");
        out.append(std::to_string(list.Score(i))).append("\t").append(list.Dial(i)).append("\n");
    }
    return out;
}

}  // namespace tallamor
