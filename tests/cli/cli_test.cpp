/*
 * Drives the words and number subcommands through RunCli and compares exit status, standard output
 * and standard error with exact texts. Tables of cases supply the arguments, and at times the
 * input or a redirection, and the RunResult is checked case by case. Together the tests fix one
 * contract: status 0 for success and for a reader that leaves early, 1 for input or output that
 * fails, and messages on standard error only. Long word lists are not spelled out but taken from
 * the engine or from a second run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_folder.h"
#include "word_generator.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::ExpectBadInput;
using testing_support::InputFrom;
using testing_support::OutputTo;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WithInput;
using testing_support::WriteFile;
using Args = std::vector<std::string>;

std::string Describe(const Args& args) {
    return testing::PrintToString(args);
}

// Builds the expected output from the library, so a case with 729 lines need not be written out.
// It shows that the command prints what the engine makes, in the same order, not that the engine
// is right; the cases with literal text do that.
std::string EngineLines(std::string_view number, bool upper) {
    const GeneratedWords generated = GenerateWords(number);
    std::string lines;
    for (std::string_view w : generated.words) {
        lines += FinishWord(w, upper, generated.dashPosition) + "\n";
    }
    return lines;
}

TEST(Cli, PrintsResultsOnePerLine) {
    struct Case {
        Args args;
        std::string out;
    };
    // Of several dashes one comes out, at the index the last one had as written: in 1-800-2 that
    // is index 5, past the five digits 18002, hence 1t00a-. In Café-bar it is index 4, so é counts
    // as one character though it is two bytes and gives no digit. q and z give no digit either,
    // which leaves an empty line for qz. 3^40 = 12157665459056928801 still fits 64 unsigned bits;
    // 3^41 would not.
    const Case cases[] = {
        {{"words", "23"}, "ad\nae\naf\nbd\nbe\nbf\ncd\nce\ncf\n"},
        {{"words", "--upper", "23"}, "AD\nAE\nAF\nBD\nBE\nBF\nCD\nCE\nCF\n"},
        {{"words", "--upper", "2-"}, "A-\nB-\nC-\n"},
        {{"words", "0"}, "0\n"},
        {{"words", "1-800-2"},
         "1t00a-\n1t00b-\n1t00c-\n1u00a-\n1u00b-\n1u00c-\n1v00a-\n1v00b-\n1v00c-\n"},
        {{"words", "--", "-2"}, "-a\n-b\n-c\n"},  // `--` ends the options
        {{"words", "555-1234"}, EngineLines("555-1234", false)},
        {{"words", "--upper", "9-87654321-0"}, EngineLines("9-87654321-0", true)},
        {{"words", "--count", "555-1234"}, "729\n"},
        {{"words", "--count", "0-1"}, "1\n"},
        {{"words", "--count", "--upper", std::string(40, '2')}, "12157665459056928801\n"},
        {{"number", "Hello", "call-me", "1-800-KEYPAD", "a b", "qz"},
         "43556\n2255-63\n18005-39723\n22\n\n"},
        {{"number", "--", "-a", "x--y"}, "-2\n99-\n"},
        {{"number", "Caf\xC3\xA9-bar", "Caf\xE2\x82\xAC-bar"}, "2232-27\n2232-27\n"},
        {{"--version"}, "1.0.0.1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const RunResult run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(Cli, NumberConvertsEachInputLineWithoutArguments) {
    struct Case {
        std::string input;
        std::string out;
    };
    // A last line without a line end is converted too. A line with nothing to convert, as qz or a
    // blank one, still gives an empty line, so output stays in step with input.
    const Case cases[] = {
        {"Hello\ncall-me\r\nqz\n1-800-KEYPAD", "43556\n2255-63\n\n18005-39723\n"},
        {"", ""},
        {"Caf\xC3\xA9-bar\n\n", "2232-27\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const RunResult run = RunCli({"number"}, WithInput(c.input));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(Cli, RejectsBadInputOnStandardErrorOnly) {
    struct Case {
        Args args;
        std::string err;  // the exact message; empty: usage text, any wording
    };
    const std::string notNumbers = "Just input numbers if you want to generate words.\n";
    // An argument that is empty or only dashes is told apart from one with a character that is
    // neither digit nor dash; one space at the end is enough for the second message.
    const Case cases[] = {
        {{"words", ""}, "Nothing to do!\n"},
        {{"words", "--", "---"}, "Nothing to do!\n"},
        {{"words", "--count", "-"}, "Nothing to do!\n"},
        {{"words", "555 1234"}, notNumbers},
        {{"words", "555-1234 "}, notNumbers},
        {{"words", "--count", "5a"}, notNumbers},
        {{"words", "--upper", "(555)"}, notNumbers},
        {{}, ""},                          // no subcommand
        {{"dial", "23"}, ""},              // unknown subcommand
        {{"words"}, ""},                   // no NUMBER
        {{"words", "--bogus", "23"}, ""},  // unknown option
        {{"words", "23", "45"}, ""},       // one NUMBER only
        {{"words", "--count", "--save", "x.txt", "23"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        ExpectBadInput(c.args, c.err);
    }
}

// Nothing fails in silence: a write or read that fails is named, with status 1.
TEST(Cli, FailedInputOrOutputIsAnError) {
    struct Case {
        Args args;
        RunOptions redirect;
        std::string err;
    };
    const std::string cannotWrite = "Cannot write to standard output\n";
    // /dev/full opens normally and fails when written to, so even a few buffered bytes must be
    // flushed and checked before the exit status is chosen. /tmp opens for reading too; only the
    // read reports a directory.
    const Case cases[] = {
        {{"words", "--count", "23"}, OutputTo("/dev/full"), cannotWrite},
        {{"words", "23"}, OutputTo("/dev/full"), cannotWrite},
        {{"number", "abc"}, OutputTo("/dev/full"), cannotWrite},
        {{"--help"}, OutputTo("/dev/full"), cannotWrite},
        {{"--version"}, OutputTo("/dev/full"), cannotWrite},
        {{"number"}, InputFrom("/tmp"), "Cannot read standard input: Is a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.args));
        const RunResult run = RunCli(c.args, c.redirect);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// Into a file the next block of words is made while the last is written:
// the same bytes as through a pipe, over several blocks, and a write that
// fails (a full disk) is named all the same.
TEST(Cli, WordsIntoAFileAreTheBytesOfThePipe) {
    TempFolder folder;
    const std::string file = (folder / "words.txt").string();
    // Eleven digits with three letters each give 3^11 = 177147 lines of 13 bytes (letters, dash,
    // line end), 2302911 bytes.
    const Args args = {"words", "--upper", "2233-4456789"};  // 2.3 MB
    const RunResult piped = RunCli(args);
    const RunResult filed = RunCli(args, OutputTo(file));
    EXPECT_EQ(filed.status, 0);
    EXPECT_EQ(filed.err, "");
    const std::string written = ReadFile(file);
    EXPECT_EQ(written.size(), piped.out.size());
    // EXPECT_EQ would print both texts on a mismatch, megabytes of them.
    EXPECT_TRUE(written == piped.out);

    RunOptions full = OutputTo((folder / "full.txt").string());
    // Below the 2302911 bytes to write, so the failure comes partway.
    full.fileSizeLimit = 1500000;
    const RunResult failed = RunCli(args, full);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "Cannot write to standard output\n");
}

TEST(Cli, ClosedOutputPipeEndsQuietly) {
    // 3^14 words, far more than the pipe holds: the reader goes away first.
    RunOptions headOne;
    headOne.closeOutputAfterFirstLine = true;
    const RunResult run = RunCli({"words", "22222222222222"}, headOne);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Fourteen letters and the line end make 15 bytes; whatever was read after them is not
    // checked.
    EXPECT_EQ(run.out.substr(0, 15), "aaaaaaaaaaaaaa\n");
}

}  // namespace
}  // namespace tallamor
