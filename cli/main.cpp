// tallamor-cli: the keypad engine for scripts and terminals.
//   words  [--upper] [--count] [--save FILE] NUMBER   every word a number spells
//   number [WORD...]                                  the digits that dial each word
//   vanity [options] NUMBER                           its best spellings in real words
// words and number take --keypad classic|modern.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "fd_streambuf.h"
#include "interrupted_save.h"
#include "keypad_engine.h"
#include "keypad_option.h"
#include "results_save.h"
#include "vanity_command.h"
#include "version_info.h"

namespace {

using namespace tallamor;

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;

// Writes all of data to standard output. False when the reader went away
// (a closed pipe ends the program quietly) or the write failed.
enum class Output { Ok, Closed, Failed };
Output WriteAll(std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno == EPIPE ? Output::Closed : Output::Failed;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return Output::Ok;
}

constexpr const char* kCannotWrite = "Cannot write to standard output";

int Fail(const std::string& message, int status) {
    std::cerr << message << '\n';
    return status;
}

// Writes data to standard output: nothing when the program goes on, else the
// status to end with (0 when the reader went away).
std::optional<int> WriteOrEnd(std::string_view data) {
    switch (WriteAll(data)) {
        case Output::Ok:
            break;
        case Output::Closed:
            return 0;
        case Output::Failed:
            return Fail(kCannotWrite, kWriteFailed);
    }
    return std::nullopt;
}

// Blocks of the stream, handed out line by line in order.
class LineCursor {
  public:
    LineCursor(std::string_view number, bool upper, std::span<char> buffer, Keypad keypad)
        : stream_(number, upper, buffer, keypad) {}
    std::string_view NextLine() {
        if (block_.empty()) block_ = stream_.Next();
        const std::size_t end = block_.find('\n');
        std::string_view line = block_.substr(0, end);
        block_.remove_prefix(end + 1);
        return line;
    }

  private:
    WordStream stream_;
    std::string_view block_;
};

std::vector<char> MakeBlockBuffer(std::string_view number) {
    // Blocks of a third of this up to all of it stay in the CPU cache while
    // the kernel copies them into a file: 4 MiB blocks made writing a file
    // three to five times slower.
    constexpr std::size_t kBlockBytes = 1 << 20;
    return std::vector<char>(std::max(kBlockBytes, 4 * WordStream::LineLength(number)));
}

int SaveWords(const std::string& number, bool upper, const std::string& path, Keypad keypad) {
    const std::string count = CountWords(number, keypad);
    std::size_t entries = 0;
    try {
        entries = std::stoull(count);
    } catch (const std::out_of_range&) {
        return Fail("Too many words to save: " + ReadableWordCount(CountLetterDigits(number)),
                    kBadInput);
    }
    std::vector<char> buffer = MakeBlockBuffer(number);
    LineCursor cursor(number, upper, buffer, keypad);
    const ResultEntries lines{entries, [&](std::size_t) { return cursor.NextLine(); }};

    if (path == "-") {  // standard output, as Unix tools read it; ./- names a file
        FdStreamBuf out(STDOUT_FILENO);
        if (WriteResultsTo(out, number, lines) == SaveVerdict::Saved || out.Error() == EPIPE) {
            return 0;
        }
        return Fail(kCannotWrite, kWriteFailed);
    }
    RemoveTemporaryOnSignal interrupted;
    const auto content = [&] { return ResultsFileContent{number, lines}; };
    switch (SaveResultsFile(path, content, interrupted.Watch())) {
        case SaveVerdict::Saved:
            return 0;
        case SaveVerdict::OpenFailed:
            return Fail(OpenFailedMessage(path), kWriteFailed);
        case SaveVerdict::WriteFailed:
            break;
    }
    return Fail("Failed to write " + path, kWriteFailed);
}

int RunWords(const std::string& number, bool upper, bool countOnly,
             const std::optional<std::string>& savePath, Keypad keypad) {
    if (const NumberTextVerdict verdict = CheckNumberText(number); verdict != NumberTextVerdict::Ok)
        return Fail(std::string(NumberTextMessage(verdict)), kBadInput);

    if (countOnly) {
        if (WriteAll(CountWords(number, keypad) + "\n") == Output::Failed)
            return Fail(kCannotWrite, kWriteFailed);
        return 0;
    }
    if (savePath) return SaveWords(number, upper, *savePath, keypad);

    std::vector<char> buffer = MakeBlockBuffer(number);
    WordStream stream(number, upper, buffer, keypad);
    for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
        if (const auto end = WriteOrEnd(block)) return *end;
    }
    return 0;
}

// Converts standard input line by line, in memory that does not grow with a line.
int NumberFromInput(Keypad keypad) {
    Output result = Output::Ok;
    NumberStream stream(
        [&](std::string_view out) {
            if (result == Output::Ok) result = WriteAll(out);
        },
        keypad);
    std::vector<char> buffer(64 * 1024);
    bool lineOpen = false;
    while (result == Output::Ok) {
        const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            return Fail(std::string("Cannot read standard input: ") + std::strerror(errno),
                        kWriteFailed);
        if (n == 0) break;
        std::string_view block(buffer.data(), static_cast<std::size_t>(n));
        for (std::size_t end; (end = block.find('\n')) != std::string_view::npos;) {
            stream.Feed(block.substr(0, end));
            stream.EndLine();
            block.remove_prefix(end + 1);
        }
        stream.Feed(block);
        lineOpen = !block.empty();
    }
    if (result == Output::Ok && lineOpen) stream.EndLine();
    if (result == Output::Failed) return Fail(kCannotWrite, kWriteFailed);
    return 0;
}

int RunNumber(const std::vector<std::string>& words, Keypad keypad) {
    try {
        if (words.empty()) return NumberFromInput(keypad);
        for (const auto& word : words) {
            if (const auto end = WriteOrEnd(FindNumber(word, keypad) + "\n")) return *end;
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return Fail("Not enough memory", kWriteFailed);
    } catch (const std::runtime_error& e) {
        return Fail(std::string("Cannot convert the input: ") + e.what(), kWriteFailed);
    }
}

// Help and version text go to standard output; a failed write is an error.
int ExitPrinting(CLI::App& app, const CLI::Error& e) {
    const int status = app.exit(e);
    std::cout.flush();
    if (!std::cout) return Fail(kCannotWrite, kWriteFailed);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows up as EPIPE instead

    CLI::App app{"Telephone numbers into keypad letters, and words back into numbers."};
    app.set_version_flag("--version", kVersionText);
    app.require_subcommand(1);

    bool upper = false;
    bool countOnly = false;
    std::optional<std::string> savePath;
    std::string number;
    Keypad keypad = Keypad::Classic;
    CLI::App* words = app.add_subcommand("words", "List every word NUMBER spells, one per line");
    words->add_flag("--upper", upper, "Upper-case the words");
    auto* count = words->add_flag("--count", countOnly, "Print only the number of words");
    words->add_option("--save", savePath, "Write the results file to FILE (- for standard output)")
        ->option_text("FILE")
        ->excludes(count);
    AddKeypadOption(*words, keypad);
    words->add_option("NUMBER", number, "Digits 0-9 and dashes")->required();

    std::vector<std::string> wordArgs;
    CLI::App* numberCmd = app.add_subcommand(
        "number", "Print the keypad number of each WORD (of each input line without one)");
    AddKeypadOption(*numberCmd, keypad);
    numberCmd->add_option("WORD", wordArgs, "Words to convert");

    VanityCommand vanity(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return ExitPrinting(app, e);
    } catch (const CLI::CallForVersion& e) {
        return ExitPrinting(app, e);
    } catch (const CLI::ParseError& e) {
        std::cerr << e.what() << "\n\n" << app.help();
        return kBadInput;
    }

    if (words->parsed()) return RunWords(number, upper, countOnly, savePath, keypad);
    if (vanity.Parsed()) {
        const VanityCommand::Result result = vanity.Run();
        if (result.status != 0) return result.status;
        return WriteAll(result.out) == Output::Failed
                   ? Fail("Cannot write to standard output", kWriteFailed)
                   : 0;
    }
    return RunNumber(wordArgs, keypad);
}
