// tallamor-cli: the keypad engine for scripts and terminals.
//   words  [--upper] [--count] [--save FILE] NUMBER   every word a number spells
//   number [WORD...]                                  the digits that dial each word
//   vanity [options] NUMBER                           its best spellings in real words
//   rank   [options] [FILE]                           a list of numbers, best spelled first
//   find   [options] PATTERN [FILE]                   the numbers of a list that spell PATTERN
// All three take --keypad classic|modern. Each command throws what stops it;
// main prints it and ends with its status (cli_error.h).

#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>

#include "cli_error.h"
#include "find_command.h"
#include "number_command.h"
#include "rank_command.h"
#include "standard_output.h"
#include "vanity_command.h"
#include "version_info.h"
#include "words_command.h"

namespace {

// Help and version text go to standard output; a failed write is an error.
ExitStatus PrintHelpOrVersion(CLI::App& app, const CLI::Error& e) {
    const int status = app.exit(e);
    std::cout.flush();
    if (!std::cout) throw CliError(kCannotWrite, ExitStatus::WriteFailed);
    return static_cast<ExitStatus>(status);
}

// A usage error: CLI11's one line, then the help of the command it concerns.
std::string UsageMessage(const CLI::App& app, const CLI::ParseError& e) {
    std::string message = std::string(e.what()) + "\n\n" + app.help();
    if (message.ends_with('\n')) message.pop_back();
    return message;
}

ExitStatus Run(int argc, char** argv) {
    CLI::App app{"Telephone numbers into keypad letters, and words back into numbers."};
    app.set_version_flag("--version", kVersionText);
    app.require_subcommand(1);
    const WordsCommand words(app);
    const NumberCommand number(app);
    const VanityCommand vanity(app);
    const RankCommand rank(app);
    const FindCommand find(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return PrintHelpOrVersion(app, e);
    } catch (const CLI::CallForVersion& e) {
        return PrintHelpOrVersion(app, e);
    } catch (const CLI::ParseError& e) {
        throw CliError(UsageMessage(app, e), ExitStatus::BadInput);
    }

    if (words.Parsed()) {
        words.Run();
    } else if (vanity.Parsed()) {
        vanity.Run();
    } else if (rank.Parsed()) {
        rank.Run();
    } else if (find.Parsed()) {
        find.Run();
    } else {
        number.Run();
    }
    return ExitStatus::Ok;
}

int Report(std::string_view message, ExitStatus status) {
    std::cerr << message << '\n';
    return static_cast<int>(status);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows up as EPIPE instead
    try {
        return static_cast<int>(Run(argc, argv));
    } catch (const CliError& e) {
        return Report(e.what(), e.status());
    } catch (const std::bad_alloc&) {
        // Nothing here allocates: there may be no memory left to print with.
        return Report("tallamor-cli: Not enough memory", ExitStatus::OutOfMemory);
    } catch (const std::exception& e) {
        std::cerr << "tallamor-cli: ";
        return Report(e.what(), ExitStatus::Unexpected);
    }
}
