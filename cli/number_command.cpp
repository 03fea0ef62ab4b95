#include "number_command.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

#include "cli_error.h"
#include "keypad_engine.h"
#include "keypad_option.h"
#include "standard_output.h"

using namespace tallamor;

NumberCommand::NumberCommand(CLI::App& parent) {
    command_ = parent.add_subcommand(
        "number", "Print the keypad number of each WORD (of each input line without one)");
    AddKeypadOption(*command_, keypad_);
    command_->add_option("WORD", words_, "Words to convert");
}

bool NumberCommand::Parsed() const {
    return command_->parsed();
}

void NumberCommand::Run() const {
    if (words_.empty()) return ConvertInput();
    for (const auto& word : words_) {
        if (!WriteOrEnd(FindNumber(word, keypad_) + "\n")) return;
    }
}

// Line by line, in memory that does not grow with a line.
void NumberCommand::ConvertInput() const {
    bool outputOpen = true;  // until the reader of the output goes away
    NumberStream stream([&](std::string_view out) { outputOpen = outputOpen && WriteOrEnd(out); },
                        keypad_);
    std::vector<char> buffer(64 * 1024);
    bool lineOpen = false;
    try {
        while (outputOpen) {
            const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                throw CliError(std::string("Cannot read standard input: ") + std::strerror(errno),
                               ExitStatus::InputUnreadable);
            }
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
        if (outputOpen && lineOpen) stream.EndLine();
    } catch (const CliError&) {
        throw;
    } catch (const std::runtime_error& e) {
        // The temporary file that holds a long line's digits failed.
        throw CliError(std::string("Cannot convert the input: ") + e.what(),
                       ExitStatus::InputUnreadable);
    }
}
