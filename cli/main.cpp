// tallamor-cli: the keypad engine for scripts and terminals.
//   words  [--upper] [--count] [--save FILE] NUMBER   every word a number spells
//   number [WORD...]                                  the digits that dial each word
//   vanity [options] NUMBER                           its best spellings in real words
// words and number take --keypad classic|modern.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "atomic_file.h"
#include "crlf_streambuf.h"
#include "keypad_engine.h"
#include "keypad_option.h"
#include "results_file.h"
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

int Fail(const std::string& message, int status) {
    std::cerr << message << '\n';
    return status;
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
        return Fail("Too many words to save: " + count, kBadInput);
    }
    AtomicFile file(path);
    if (!file.Open()) return Fail("Failed to open " + path, kWriteFailed);
    std::vector<char> buffer = MakeBlockBuffer(number);
    LineCursor cursor(number, upper, buffer, keypad);
    CrLfStreamBuf textMode(file.Buffer());
    std::ostream out(&textMode);
    try {
        WriteResultsFile(out, number, {entries, [&](std::size_t) { return cursor.NextLine(); }});
    } catch (const WriteError&) {
        return Fail("Failed to write " + path, kWriteFailed);
    }
    if (!file.Commit()) return Fail("Failed to write " + path, kWriteFailed);
    return 0;
}

int RunWords(const std::string& number, bool upper, bool countOnly,
             const std::optional<std::string>& savePath, Keypad keypad) {
    if (const NumberTextVerdict verdict = CheckNumberText(number); verdict != NumberTextVerdict::Ok)
        return Fail(std::string(NumberTextMessage(verdict)), kBadInput);

    if (countOnly) {
        return WriteAll(CountWords(number, keypad) + "\n") == Output::Failed ? kWriteFailed : 0;
    }
    if (savePath) return SaveWords(number, upper, *savePath, keypad);

    std::vector<char> buffer = MakeBlockBuffer(number);
    WordStream stream(number, upper, buffer, keypad);
    for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
        switch (WriteAll(block)) {
            case Output::Ok:
                break;
            case Output::Closed:
                return 0;
            case Output::Failed:
                return Fail("Cannot write to standard output", kWriteFailed);
        }
    }
    return 0;
}

int RunNumber(const std::vector<std::string>& words, Keypad keypad) {
    auto convert = [keypad](const std::string& word) {
        return WriteAll(FindNumber(word, keypad) + "\n");
    };
    Output result = Output::Ok;
    if (!words.empty()) {
        for (const auto& word : words) {
            if ((result = convert(word)) != Output::Ok) break;
        }
    } else {
        std::string line;
        while (result == Output::Ok && std::getline(std::cin, line)) result = convert(line);
    }
    return result == Output::Failed ? Fail("Cannot write to standard output", kWriteFailed) : 0;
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
    words->add_option("--save", savePath, "Write the results file to FILE instead")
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
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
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
