// What the README shows of tallamor-cli, on the real word lists and counts:
// every example of its console blocks gives the lines shown under it (read
// from the README, so they are written once), --level takes each level it
// names, and words streams numbers of any length in a few megabytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "missing_data.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;

bool HaveScowl() {
    return fs::exists("/usr/share/dict/scowl/english-words.10");
}

// Runs a shell script with tallamor-cli first on the PATH, in folder (when
// given), standard error joined to standard output as a terminal shows them.
RunResult RunShell(const std::string& script, const std::vector<std::string>& args = {},
                   const fs::path& folder = {}) {
    RunOptions shell;
    shell.program = "/bin/bash";
    const std::string cli = fs::path(TALLAMOR_CLI_PATH).parent_path().string();
    std::string start = "export PATH=\"$0:$PATH\"; ";
    if (!folder.empty()) start += "cd \"$1\" && shift; ";
    std::vector<std::string> words = {"-c", start + "exec 2>&1; " + script, cli};
    if (!folder.empty()) words.push_back(folder.string());
    words.insert(words.end(), args.begin(), args.end());
    return RunCli(words, shell);
}

struct Example {
    std::string command;  // after the prompt
    std::string output;   // the lines shown under it
};

void PrintTo(const Example& example, std::ostream* out) {
    *out << example.command;
}

// The "$ command" lines of the README's console blocks and the lines shown
// under each.
std::vector<Example> ReadmeExamples() {
    std::ifstream readme(TALLAMOR_README);
    std::vector<Example> examples;
    bool inConsole = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("```")) {
            inConsole = line == "```console";
        } else if (inConsole && line.starts_with("$ ")) {
            examples.push_back({line.substr(2), ""});
        } else if (inConsole && !examples.empty()) {
            examples.back().output += line + "\n";
        }
    }
    return examples;
}

class ReadmeExampleTest : public testing::TestWithParam<Example> {};

TEST_P(ReadmeExampleTest, GivesWhatTheReadmeShows) {
    const Example& example = GetParam();
    const bool spells = example.command.find(" vanity ") != std::string::npos ||
                        example.command.find(" rank") != std::string::npos ||
                        example.command.find(" find ") != std::string::npos;
    if (spells && !HaveScowl()) {
        TALLAMOR_SKIP_WITHOUT_DATA("the scowl package is not installed");
    }
    TempFolder folder;  // for the files an example saves
    const RunResult run = RunShell(example.command, {}, folder.Path());
    // The vanity examples need the word counts the build places beside the
    // program (scripts/install-deps fetches them): without them the program
    // warns, and the example fails.
    // As a terminal shows it: the CR of a CR LF line end shows as nothing.
    std::string shown = run.out;
    for (std::size_t cr = shown.find("\r\n"); cr != std::string::npos;
         cr = shown.find("\r\n", cr)) {
        shown.erase(cr, 1);
    }
    EXPECT_EQ(shown, example.output);
    EXPECT_FALSE(run.timedOut);
}

INSTANTIATE_TEST_SUITE_P(Readme, ReadmeExampleTest, testing::ValuesIn(ReadmeExamples()),
                         [](const testing::TestParamInfo<Example>& row) {
                             // A name from the command's letters and digits.
                             std::string name = std::to_string(row.index + 1);
                             for (char c : row.param.command) {
                                 const bool plain = std::isalnum(static_cast<unsigned char>(c));
                                 if (plain) {
                                     name += c;
                                 } else if (name.back() != '_') {
                                     name += '_';
                                 }
                             }
                             return name.substr(0, 80);
                         });

// The table above cannot pass by finding no examples: the README shows
// vanity spellings, as lines and as JSON.
TEST(ReadmeExamples, IncludeVanitySpellingsAsLinesAndAsJson) {
    int lines = 0;
    int json = 0;
    for (const Example& example : ReadmeExamples()) {
        if (!example.command.starts_with("tallamor-cli vanity ")) continue;
        ++(example.command.find("--json") == std::string::npos ? lines : json);
        EXPECT_NE(example.output, "") << example.command;
    }
    EXPECT_GE(lines, 3);
    EXPECT_GE(json, 1);
}

// Every word of a spelling is of the level asked for or a commoner one, and
// each level brings rarer words than the one before.
TEST(CliVanity, TakesEveryLevelFrom10To95) {
    if (!HaveScowl()) TALLAMOR_SKIP_WITHOUT_DATA("the scowl package is not installed");
    int previous = 0;
    for (const int asked : {10, 20, 35, 50, 60, 95}) {
        SCOPED_TRACE("--level " + std::to_string(asked));
        const RunResult run = RunCli({"vanity", "--json", "--limit", "1000", "--level",
                                      std::to_string(asked), "1-800-356-9377"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        int rarest = 0;
        const std::string key = "\"level\": ";
        for (auto at = run.out.find(key); at != std::string::npos; at = run.out.find(key, at + 1)) {
            rarest = std::max(rarest, std::atoi(run.out.c_str() + at + key.size()));
        }
        EXPECT_LE(rarest, asked);
        EXPECT_GT(rarest, previous);
        previous = asked;
    }
    const RunResult byDefault = RunCli({"vanity", "--limit", "1000", "1-800-356-9377"});
    const RunResult fifty =
        RunCli({"vanity", "--limit", "1000", "--level", "50", "1-800-356-9377"});
    EXPECT_EQ(byDefault.out, fifty.out) << "50 is the default";
}

// Under an address-space limit of 48 MB, words writes 20 MB of the words of
// numbers whose word lists would fill any disk, then ends as the reader goes.
TEST(CliWords, StreamsNumbersOfAnyLengthInBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than any cap leaves";
#endif
    for (const std::size_t digits : {std::size_t{40}, std::size_t{100'000}}) {
        SCOPED_TRACE(std::to_string(digits) + " letter digits");
        const RunResult run = RunShell(
            "set -o pipefail; ulimit -v 49152; tallamor-cli words \"$1\" | head -c 20000000 | wc "
            "-c",
            {std::string(digits, '7')});
        EXPECT_EQ(run.out, "20000000\n");
        EXPECT_EQ(run.status, 0);
    }
}

}  // namespace
}  // namespace tallamor
