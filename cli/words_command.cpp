#include "words_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <span>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "cli_error.h"
#include "fd_streambuf.h"
#include "interrupted_save.h"
#include "keypad_engine.h"
#include "keypad_option.h"
#include "number_argument.h"
#include "results_save.h"
#include "standard_output.h"

using namespace tallamor;

namespace {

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

}  // namespace

WordsCommand::WordsCommand(CLI::App& parent) {
    command_ = parent.add_subcommand("words", "List every word NUMBER spells, one per line");
    command_->add_flag("--upper", upper_, "Upper-case the words");
    auto* count = command_->add_flag("--count", countOnly_, "Print only the number of words");
    command_
        ->add_option("--save", savePath_, "Write the results file to FILE (- for standard output)")
        ->option_text("FILE")
        ->excludes(count);
    AddKeypadOption(*command_, keypad_);
    AddNumberArgument(*command_, number_, "Digits 0-9 and dashes");
}

bool WordsCommand::Parsed() const {
    return command_->parsed();
}

void WordsCommand::Run() const {
    if (const NumberTextVerdict verdict = CheckNumberText(number_);
        verdict != NumberTextVerdict::Ok)
        throw CliError(std::string(NumberTextMessage(verdict)), ExitStatus::BadInput);

    if (countOnly_) {
        WriteOrEnd(CountWords(number_, keypad_) + "\n");
    } else if (savePath_) {
        Save(*savePath_);
    } else {
        std::vector<char> buffer = MakeBlockBuffer(number_);
        WordStream stream(number_, upper_, buffer, keypad_);
        if (!OutputIsAFile()) {
            for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
                if (!WriteOrEnd(block)) return;
            }
            return;
        }
        // Into a file: the next block is made while the last is written.
        OverlappedOutput out(buffer.size());
        for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
            if (!out.Write(block)) return;
        }
        out.Finish();
    }
}

void WordsCommand::Save(const std::string& path) const {
    std::size_t entries = 0;
    try {
        entries = std::stoull(CountWords(number_, keypad_));
    } catch (const std::out_of_range&) {
        throw CliError("Too many words to save: " + ReadableWordCount(number_, keypad_),
                       ExitStatus::BadInput);
    }
    std::vector<char> buffer = MakeBlockBuffer(number_);
    LineCursor cursor(number_, upper_, buffer, keypad_);
    const ResultEntries lines{entries, [&](std::size_t) { return cursor.NextLine(); }};

    if (path == "-") {  // standard output, as Unix tools read it; ./- names a file
        FdStreamBuf out(STDOUT_FILENO);
        if (WriteResultsTo(out, number_, lines) == SaveVerdict::Saved || out.Error() == EPIPE)
            return;
        throw CliError(kCannotWrite, ExitStatus::WriteFailed);
    }
    RemoveTemporaryOnSignal interrupted;
    const auto content = [&] { return ResultsFileContent{number_, lines}; };
    switch (SaveResultsFile(path, content, interrupted.Watch())) {
        case SaveVerdict::Saved:
            return;
        case SaveVerdict::OpenFailed:
            throw CliError(OpenFailedMessage(path), ExitStatus::WriteFailed);
        case SaveVerdict::WriteFailed:
            break;
    }
    throw CliError("Failed to write " + path, ExitStatus::WriteFailed);
}
