#include "number_list.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ascii_case.h"
#include "best_keeper.h"
#include "country_numbers.h"
#include "country_option.h"
#include "digit_lines.h"
#include "line_reader.h"
#include "listed_line.h"
#include "number_check.h"
#include "number_formats.h"
#include "number_lines.h"
#include "progress_line.h"
#include "rejected_lines.h"
#include "spellings.h"
#include "standard_output.h"

using namespace tallamor;

namespace {

// Lines a batch holds at most; batches in flight at most, a worker.
constexpr std::size_t kBatchLines = 1024;
constexpr std::size_t kBatchesPerWorker = 4;
// Output is written in blocks of about this size.
constexpr std::size_t kOutputBlock = 64 * 1024;

struct Batch {
    std::size_t seq = 0;
    std::vector<std::size_t> lineNumbers;
    std::vector<std::string> lines;
    std::vector<bool> tooLong;
};

// What became of a line: listed (its line to print is printed[at, at +
// length) of its batch's results, until kept in text), held (it matched but
// scored lower than wanted), passed over (no match, or too low a score),
// rejected (text says why) or blank.
struct Outcome {
    enum Kind : std::uint8_t { Listed, Held, Passed, Rejected, Blank } kind = Rejected;
    std::size_t line = 0;
    int score = 0;
    std::int64_t value = 0;
    std::size_t at = 0;
    std::size_t length = 0;
    std::string text;
    std::string shown;     // a rejected line as it was
    bool invalid = false;  // not in its country's numbering plan, handled all the same
};

// A batch's results: the printed lines of all its listed numbers in one
// string, so a worker allocates nothing a number for them.
struct BatchResults {
    std::vector<Outcome> outcomes;
    std::string printed;
};

// The order of the printed list: score, then value, then input order.
struct Ranks {
    template <typename Listed>
    bool operator()(const Listed& a, const Listed& b) const {
        if (a.score != b.score) return a.score > b.score;
        if (a.value != b.value) return a.value > b.value;
        return a.line < b.line;
    }
};

// A listed number of the whole list, sorted at the end: small, so a list of
// millions sorts fast; its printed line waits in ListRun::printed_.
struct ListedKey {
    int score = 0;
    std::int64_t value = 0;
    std::size_t line = 0;
    std::size_t at = 0;
    std::size_t length = 0;
};

// The text without its dashes, into digits (kept for its room).
void DigitsInto(std::string_view numberText, std::string& digits) {
    digits.clear();
    for (const char c : numberText) {
        if (c != '-') digits.push_back(c);
    }
}

class ListRun {
  public:
    ListRun(const ListOptions& options, const Dictionary& dictionary, LetterForm form,
            const std::function<std::unique_ptr<NumberSpeller>()>& makeSpeller,
            const ListWords& words)
        : options_(options),
          dictionary_(dictionary),
          form_(form),
          words_(words),
          threshold_(options.minScore) {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned jobs = options.jobs != 0 ? options.jobs : cores;
        for (unsigned j = 0; j < jobs; ++j) spellers_.push_back(makeSpeller());
        maxInFlight_ = jobs * kBatchesPerWorker;
        for (auto& speller : spellers_) {
            workers_.emplace_back([this, &speller] { Work(*speller); });
        }
    }
    ListRun(const ListRun&) = delete;
    ListRun& operator=(const ListRun&) = delete;
    ~ListRun() {
        stopped_ = true;  // a run that ends early leaves the workers nothing to do
        Finish();
    }

    void Run(int fd, const std::string& name);

  private:
    void Work(NumberSpeller& speller);
    // Appends a listed number's line to printed.
    Outcome Spell(NumberSpeller& speller, std::size_t line, std::string_view text, bool tooLong,
                  std::string& printed);
    bool PassOver(std::string_view line);
    // Hands a line to the workers unless PassOver can tell it does not match.
    void Add(std::string_view line, std::size_t number, bool tooLong);
    // Passes over the lines read ahead that do not hold words_.heldDigits,
    // when all of them are digits alone.
    void PassOverLinesAhead(LineReader& reader);
    void Submit(Batch batch);
    // Takes the finished batches in order: all of them when wait is set,
    // else those ready, and at least one while more than `keep` are in flight.
    void Collect(std::size_t keep);
    void Take(Outcome& outcome, std::string_view printed);
    void Write(std::string_view text);
    void Finish();
    std::string PrintEnd();

    const ListOptions& options_;
    const Dictionary& dictionary_;
    LetterForm form_;
    ListWords words_;
    std::vector<std::unique_ptr<NumberSpeller>> spellers_;
    std::vector<std::thread> workers_;
    std::size_t maxInFlight_ = 1;
    std::exception_ptr failure_;  // what stopped a worker

    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable doneReady_;
    std::deque<Batch> work_;
    std::map<std::size_t, BatchResults> done_;
    bool closing_ = false;
    std::atomic<bool> stopped_ = false;  // the reader went away
    std::atomic<int> threshold_;         // the lowest score still wanted

    std::size_t submitted_ = 0;  // batches
    std::size_t collected_ = 0;
    std::size_t linesRead_ = 0;
    std::size_t headers_ = 0;
    std::size_t blank_ = 0;
    std::size_t invalid_ = 0;       // numbers not in their country's plan
    std::size_t firstInvalid_ = 0;  // the line of the first
    std::size_t handled_ = 0;
    std::size_t matched_ = 0;  // listed or held
    RejectedLines rejected_;
    std::string output_;
    std::string digits_;  // of the line PassOver looks at
    Batch batch_;         // lines not yet handed out
    BestKeeper<Outcome, Ranks> best_{options_.top.value_or(0), Ranks{}};
    std::vector<ListedKey> all_;  // the whole list, in input order ...
    std::string printed_;         // ... and its printed lines
    int inputFd_ = -1;
    std::uint64_t inputSize_ = 0;  // of a regular file; 0: not known
    ProgressLine progress_{std::cerr, !options_.quiet && isatty(STDERR_FILENO) == 1};
};

void ListRun::Work(NumberSpeller& speller) {
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            workReady_.wait(lock, [&] { return !work_.empty() || closing_; });
            if (work_.empty()) return;
            batch = std::move(work_.front());
            work_.pop_front();
        }
        BatchResults results;
        std::exception_ptr failure;
        try {
            if (!stopped_) {
                results.outcomes.reserve(batch.lines.size());
                for (std::size_t i = 0; i < batch.lines.size(); ++i) {
                    results.outcomes.push_back(Spell(speller, batch.lineNumbers[i], batch.lines[i],
                                                     batch.tooLong[i], results.printed));
                }
            }
        } catch (...) {
            // Out of memory, or a fault of the program: the run stops and says so.
            failure = std::current_exception();
            results = {};
            stopped_ = true;
        }
        {
            std::lock_guard lock(mutex_);
            if (failure && !failure_) failure_ = failure;
            done_.emplace(batch.seq, std::move(results));
        }
        doneReady_.notify_all();
    }
}

Outcome ListRun::Spell(NumberSpeller& speller, std::size_t line, std::string_view text,
                       bool tooLong, std::string& printed) {
    Outcome outcome;
    outcome.line = line;
    const auto reject = [&](std::string_view why) {
        outcome.text = std::string(why);
        outcome.shown = std::string(text);
        return outcome;
    };
    if (tooLong) return reject("Too long for a number");
    const NumberOnLine read = ReadNumberOnLine(text, options_.column, options_.country);
    if (!read.number) {
        if (read.why.empty()) {
            outcome.kind = Outcome::Blank;
            return outcome;
        }
        return reject(read.why);
    }
    const std::string& field = read.field;
    const CountryNumber& country = *read.number;
    outcome.invalid = !country.valid;

    const int wanted = threshold_.load();
    const std::optional<Spelling> listed = speller.Spell(country.ToSpell(), wanted);
    if (!listed) {
        outcome.kind = Outcome::Passed;
        return outcome;
    }
    if (listed->score < wanted) {
        outcome.kind = Outcome::Held;
        return outcome;
    }
    outcome.kind = Outcome::Listed;
    outcome.score = listed->score;
    outcome.value = listed->value;
    outcome.at = printed.size();
    AppendListedLine(printed, dictionary_, form_, options_.json, {line, field, country, *listed});
    outcome.length = printed.size() - outcome.at;
    return outcome;
}

// Most lines of a long list are digits alone, and most do not hold what find
// looks for: those are told apart here, at the speed of reading.
bool ListRun::PassOver(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.size() > kMaxSpellingDigits) return false;
    std::size_t digits = 0;
    bool dashes = false;
    for (const char c : line) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '-') {
            dashes = true;
        } else {
            return false;  // the workers read it as people write numbers
        }
    }
    if (digits == 0) return false;
    if (!dashes) return words_.passOver(line);
    DigitsInto(line, digits_);
    return words_.passOver(digits_);
}

void ListRun::Add(std::string_view line, std::size_t number, bool tooLong) {
    ++linesRead_;
    if (words_.passOver && options_.column == 0 && !tooLong && PassOver(line)) {
        ++handled_;
        return;
    }
    batch_.lineNumbers.push_back(number);
    batch_.lines.emplace_back(line);
    batch_.tooLong.push_back(tooLong);
    if (batch_.lines.size() == kBatchLines) Submit(std::exchange(batch_, {}));
}

void ListRun::PassOverLinesAhead(LineReader& reader) {
    if (stopped_) return;  // the reader went away
    // Up to the first line that is more than digits, which is read alone.
    const DigitLines ahead = LeadingDigitLines(reader.Ahead(), kMaxSpellingDigits);
    if (ahead.count == 0) return;
    const std::size_t first = reader.number() + 1;
    LinesHolding holding(ahead.lines, words_.heldDigits);
    std::size_t added = 0;
    while (const std::optional<std::string_view> line = holding.Next()) {
        Add(*line, first + holding.linesBefore(), false);
        ++added;
    }
    // Every other line is a number without the digits: none of them matches.
    linesRead_ += ahead.count - added;
    handled_ += ahead.count - added;
    reader.Skip(ahead.lines.size(), ahead.count);
}

void ListRun::Submit(Batch batch) {
    Collect(maxInFlight_ - 1);
    batch.seq = submitted_++;
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(batch));
    }
    workReady_.notify_one();
}

void ListRun::Collect(std::size_t keep) {
    for (;;) {
        BatchResults results;
        {
            std::unique_lock lock(mutex_);
            const bool mustWait = submitted_ - collected_ > keep;
            if (mustWait) {
                doneReady_.wait(lock, [&] { return done_.contains(collected_); });
            } else if (!done_.contains(collected_)) {
                return;
            }
            auto node = done_.extract(collected_);
            results = std::move(node.mapped());
        }
        ++collected_;
        for (Outcome& outcome : results.outcomes) Take(outcome, results.printed);
        if (progress_.Due()) {
            const off_t at = inputSize_ > 0 ? lseek(inputFd_, 0, SEEK_CUR) : 0;
            progress_.Update(linesRead_, at > 0 ? static_cast<std::uint64_t>(at) : 0, inputSize_);
        }
    }
}

void ListRun::Take(Outcome& outcome, std::string_view printed) {
    if (outcome.invalid && ++invalid_ == 1) firstInvalid_ = outcome.line;
    switch (outcome.kind) {
        case Outcome::Blank:
            ++blank_;
            return;
        case Outcome::Rejected: {
            const std::string report = rejected_.Note(outcome.line, outcome.shown, outcome.text);
            if (!report.empty()) {
                progress_.Clear();
                std::cerr << report << '\n';
            }
            return;
        }
        case Outcome::Passed:
            ++handled_;
            return;
        case Outcome::Held:
            ++handled_;
            ++matched_;
            return;
        case Outcome::Listed:
            break;
    }
    ++handled_;
    ++matched_;
    const std::string_view line = printed.substr(outcome.at, outcome.length);
    if (!options_.top) {
        if (options_.inputOrder) {
            Write(line);
        } else {
            all_.push_back(
                {outcome.score, outcome.value, outcome.line, printed_.size(), line.size()});
            printed_ += line;
        }
        return;
    }
    outcome.text = std::string(line);
    best_.Offer(std::move(outcome));
    // Workers pass over what can no longer make the best N.
    if (best_.Full()) threshold_ = std::max(options_.minScore, best_.Worst().score);
}

void ListRun::Write(std::string_view text) {
    output_ += text;
    if (output_.size() >= kOutputBlock && !stopped_) {
        if (!WriteOrEnd(output_)) stopped_ = true;
        output_.clear();
    }
}

void ListRun::Finish() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    workReady_.notify_all();
    for (std::thread& worker : workers_) {
        if (worker.joinable()) worker.join();
    }
}

void ListRun::Run(int fd, const std::string& name) {
    LineReader reader(fd);
    inputFd_ = fd;
    struct stat input {};
    if (fstat(fd, &input) == 0 && S_ISREG(input.st_mode) && input.st_size > 0)
        inputSize_ = static_cast<std::uint64_t>(input.st_size);
    const bool searchBlocks = words_.passOver && !words_.heldDigits.empty() && options_.column == 0;
    int readError = 0;
    bool beforeFirstText = true;  // only blank lines so far: a header may come
    for (;;) {
        if (stopped_) break;
        const LineReader::Status status = reader.Next();
        if (status == LineReader::Status::Error) {
            readError = reader.error();
            break;
        }
        if (status == LineReader::Status::End) break;
        std::string_view line = reader.line();
        if (reader.number() == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);  // a UTF-8 mark
        if (beforeFirstText && (reader.tooLong() || !IsBlankLine(line))) {
            beforeFirstText = false;
            // A header names the columns: it holds no digit where the number goes.
            const bool header = !reader.tooLong() && IsHeaderLine(line, options_.column);
            if (header) {
                ++linesRead_;
                ++headers_;
                continue;
            }
        }
        Add(line, reader.number(), reader.tooLong());
        if (searchBlocks) PassOverLinesAhead(reader);
    }
    if (!batch_.lines.empty()) Submit(std::exchange(batch_, {}));
    Collect(0);
    Finish();
    if (failure_) std::rethrow_exception(failure_);
    const std::string summary = PrintEnd();
    if (readError != 0) {
        throw CliError("Cannot read " + name + ": " + std::strerror(readError),
                       ExitStatus::InputUnreadable);
    }
    if (handled_ == 0 && !stopped_) throw CliError(summary, ExitStatus::BadInput);
}

// The list (unless streamed), then the reports on standard error but the
// summary when no number was handled, which it returns for the error.
std::string ListRun::PrintEnd() {
    progress_.Clear();
    if (options_.top) {
        std::vector<Outcome> list = best_.Take();
        if (options_.inputOrder) {
            std::sort(list.begin(), list.end(),
                      [](const Outcome& a, const Outcome& b) { return a.line < b.line; });
        }
        for (const Outcome& outcome : list) Write(outcome.text);
    } else if (!options_.inputOrder) {
        std::sort(all_.begin(), all_.end(), Ranks{});
        const std::string_view printed = printed_;
        for (const ListedKey& key : all_) Write(printed.substr(key.at, key.length));
    }
    if (!stopped_ && !output_.empty() && !WriteOrEnd(output_)) stopped_ = true;
    output_.clear();
    if (stopped_) return {};

    if (const std::string more = rejected_.More(); !more.empty()) std::cerr << more << '\n';
    if (invalid_ > 0) {
        std::cerr << "Warning: " << invalid_ << (invalid_ == 1 ? " number is" : " numbers are")
                  << " not valid in " << (invalid_ == 1 ? "its" : "their")
                  << " country's numbering plan (the first on line " << firstInvalid_
                  << "); handled all the same\n";
    }
    if (rejected_.count() > 0 || handled_ == 0) {
        std::string summary = "Read " + std::to_string(linesRead_) + " line" +
                              (linesRead_ == 1 ? "" : "s") + ": " + std::to_string(handled_) +
                              " number" + (handled_ == 1 ? "" : "s") + " " + words_.handled;
        if (words_.countListed) summary += ", " + std::to_string(matched_) + " matched";
        summary += ", " + std::to_string(rejected_.count()) + " rejected";
        if (headers_ > 0) summary += ", a header skipped";
        if (blank_ > 0) summary += ", " + std::to_string(blank_) + " blank";
        if (handled_ > 0) std::cerr << summary << '\n';
        return summary;
    }
    return {};
}

}  // namespace

void AddListOptions(CLI::App& command, ListOptions& o, const std::string& fileHelp) {
    command.add_option("FILE", o.file, fileHelp)->type_name("FILE|-");
    command
        .add_option("--column", o.column,
                    "Take the number from field N of a CSV or TSV file (a header line is skipped)")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1000}))
        ->type_name("N");
    command.add_option("--top", o.top, "Keep only the best N (in memory for N)")
        ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 32))
        ->type_name("N");
    command.add_option("--min-score", o.minScore, "Leave out spellings that score under S (0-100)")
        ->check(CLI::Range(0, 100))
        ->type_name("S")
        ->capture_default_str();
    command.add_flag("--json", o.json, "Print one JSON object a line (JSON Lines)");
    command
        .add_option_function<std::string>(
            "--order",
            [&o](const std::string& order) {
                if (order != "score" && order != "input") {
                    throw CLI::ValidationError("--order", "use score or input, not " + order);
                }
                o.inputOrder = order == "input";
            },
            "score (best first, the default) or input (as the lines come, streamed)")
        ->option_text("score|input");
    command.add_option("--jobs", o.jobs, "Worker threads (default: one a processor)")
        ->check(CLI::Range(1u, 256u))
        ->type_name("N");
    AddCountryOption(command, o.country);
    command.add_flag("--quiet", o.quiet, "Show no progress line on a terminal");
}

void RunNumberList(const ListOptions& options, const Dictionary& dictionary, LetterForm form,
                   const std::function<std::unique_ptr<NumberSpeller>()>& makeSpeller,
                   const ListWords& words) {
    const std::string name = options.file.value_or("-");
    int fd = STDIN_FILENO;
    if (name != "-") {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            throw CliError("Cannot read " + name + ": " + std::strerror(errno),
                           ExitStatus::InputUnreadable);
        }
    }
    struct Closer {
        int fd;
        ~Closer() {
            if (fd != STDIN_FILENO) ::close(fd);
        }
    } closer{fd};
    CheckCountry(options.country);
    // Another country's plan may read a line's digits as other digits (00 44
    // ... as 0800 ...): every line goes to the workers. North America's
    // countries read them as written.
    ListWords checked = words;
    if (!ReadsAsNorthAmerica(options.country)) {
        checked.passOver = nullptr;
        checked.heldDigits.clear();
    }
    ListRun run(options, dictionary, form, makeSpeller, checked);
    run.Run(fd, name == "-" ? "standard input" : name);
}
