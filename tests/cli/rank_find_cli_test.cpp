// tallamor-cli rank and find over lists of numbers, on the fixture word list.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "missing_data.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WithInput;
using testing_support::WriteFile;
using Args = std::vector<std::string>;

const std::string kWords = std::string(TALLAMOR_WORD_FIXTURES) + "/words.txt";

// Every run reads the fixture words, from standard input unless args name a file.
RunResult RunOn(const std::string& command, Args args, const std::string& input = "") {
    // The subcommand has to come first, so it and --dict go ahead of the given arguments.
    args.insert(args.begin(), {command, "--dict", kWords});
    return RunCli(args, WithInput(input));
}

// RunOn for a run that must succeed quietly: its standard output.
std::string QuietOn(const std::string& command, Args args, const std::string& input = "") {
    args.insert(args.begin(), {command, "--dict", kWords});
    return testing_support::QuietOutput(args, WithInput(input));
}

// Splits at line feeds. A line feed at the end adds no empty line, so the size is the number of
// lines printed, and empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string kList =
    "1-800-356-9377\n2255-63\n555-0000\n(800) 235-6937\n22-55\n+1 800 235 6937\n";

TEST(CliRank, PrintsEachNumberWithItsBestSpellingBestFirst) {
    struct Case {
        Args args;
        std::string out;
    };
    const Case cases[] = {
        // 555-0000: plain digits easy to remember are worth something too.
        {{},
         "85\t1-800-FLOWERS\t18003569377\n72\tBALL\t2255\n64\t800-2-FLOWERS\t8002356937\n"
         "64\t1-800-2-FLOWERS\t18002356937\n62\tCALL-ME\t225563\n48\t555-0000\t5550000\n"},
        // Ties keep the input order; --top keeps the head of the full list.
        {{"--top", "3"},
         "85\t1-800-FLOWERS\t18003569377\n72\tBALL\t2255\n64\t800-2-FLOWERS\t8002356937\n"},
        {{"--top", "3", "--order", "input"},
         "85\t1-800-FLOWERS\t18003569377\n64\t800-2-FLOWERS\t8002356937\n72\tBALL\t2255\n"},
        {{"--order", "input", "--min-score", "63"},
         "85\t1-800-FLOWERS\t18003569377\n64\t800-2-FLOWERS\t8002356937\n72\tBALL\t2255\n"
         "64\t1-800-2-FLOWERS\t18002356937\n"},
        // The word's digits must all lie in the number.
        {{"--with", "flowers"}, "85\t1-800-FLOWERS\t18003569377\n"},
        {{"--with", "me"}, "62\tCALL-ME\t225563\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult run = RunOn("rank", c.args, kList);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

// Whatever the threads do, the order is that of the numbers: the same list
// each time, and --top N is its first N lines.
TEST(CliRank, TopIsTheHeadOfTheFullListWithAnyNumberOfWorkers) {
    // A fixed seed gives the same list on each run, and the standard fixes the sequence of
    // mt19937, so a failure can be repeated.
    std::mt19937 random(3);
    std::string input;
    for (int n = 0; n < 3000; ++n) {
        // Pieces that dial fixture words, mixed with plain digits, make many numbers with equal
        // scores, and ties are where an order that depends on threads would show.
        const char* words[] = {"2255", "3569377", "63", "22", "55", "0", "377"};
        std::string number = "1-800-";
        while (number.size() < 13) number += words[random() % 7];
        // The last piece may overshoot and is cut: "1-800-" with 2255 and 3569377 becomes
        // 1-800-2255356, 13 characters and 11 digits.
        input += number.substr(0, 13) + "\n";
    }
    // One worker gives the reference that the runs with two and three workers are compared with.
    const RunResult full = RunOn("rank", {"--jobs", "1"}, input);
    ASSERT_EQ(full.status, 0);
    ASSERT_EQ(Lines(full.out).size(), 3000u);
    EXPECT_EQ(QuietOn("rank", {"--jobs", "3"}, input), full.out);
    // 2999 leaves out just the last line, and 5000 asks for more than there is, which must give
    // the whole list and no error.
    for (const std::string top : {"1", "50", "2999", "5000"}) {
        std::string head;
        const std::vector<std::string> lines = Lines(full.out);
        for (std::size_t i = 0; i < std::min<std::size_t>(std::stoul(top), lines.size()); ++i)
            head += lines[i] + "\n";
        EXPECT_EQ(QuietOn("rank", {"--top", top, "--jobs", "2"}, input), head) << top;
    }
    // In input order: each number's line where the number stands, found in
    // the ranked list by the digits it dials.
    std::map<std::string, std::string> lineOf;
    // The digits after the last tab are the key. A number that occurs twice overwrites its entry,
    // which relies on equal numbers having equal lines.
    for (const std::string& line : Lines(full.out))
        lineOf[line.substr(line.rfind('\t') + 1)] = line;
    std::vector<std::string> inInputOrder;
    for (std::string number : Lines(input)) {
        std::erase(number, '-');
        // The dashes are gone by now, so the number matches the printed digits; at() throws if
        // rank left a number out.
        inInputOrder.push_back(lineOf.at(number));
    }
    EXPECT_EQ(Lines(QuietOn("rank", {"--order", "input", "--jobs", "2"}, input)), inInputOrder);
}

TEST(CliRank, TakesOneColumnOfCsvAndTsvAndSkipsTheirHeader) {
    struct Case {
        const char* name;
        Args args;
        std::string input;
        std::string out;
        std::string err;
    };
    // No option names the format. A header is skipped without a report and blank lines do not use
    // up its place, but once a first line has held a number, a later line of text is rejected.
    // Blank lines alone bring no summary either; it appears once a line is rejected.
    const Case cases[] = {
        {"CSV with a header and a quoted number",
         {"--column", "2"},
         "Name,Number\nshop,\"(800) 356-9377\"\r\nball,2255\n",
         "85\t800-FLOWERS\t8003569377\n72\tBALL\t2255\n",
         ""},
        {"TSV, with a UTF-8 mark before its header",
         {"--column", "3"},
         "\xEF\xBB\xBFid\tcity\tphone\n1\tBoston\t2255-63\n",
         "62\tCALL-ME\t225563\n",
         ""},
        {"no header", {"--column", "1"}, "2255,x\n", "72\tBALL\t2255\n", ""},
        {"blank lines before the header, a tab quoted in a CSV field",
         {"--column", "2"},
         "\n \r\nName,Number\n\"Main\tstore\",2255\n",
         "72\tBALL\t2255\n",
         ""},
        {"only the first line can be a header",
         {"--column", "2"},
         "a,2255\nb,phone\nc\n",
         "72\tBALL\t2255\n",
         "line 2: Not a telephone number: b,phone\nline 3: No number in column 2: c\n"
         "Read 3 lines: 1 number ranked, 2 rejected\n"},
    };
    // Standard error is compared even where it should be empty, since a skipped header must not
    // count as a rejected line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunOn("rank", c.args, c.input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CliRank, ReportsTheFirstTenBadLinesThenHowManyAndGoesOn) {
    std::string input = "2255\n";
    for (int n = 0; n < 13; ++n) input += "bad " + std::to_string(n) + "\n";
    input += "\n";
    // A line far longer than a number must be passed over whole, so that the line after it is
    // still read from its start.
    input.append(100000, '5');
    input += "\n2255-63";
    // The 17 lines are 2255, 13 bad ones, a blank one, the long one, and 2255-63 without a line
    // end. That makes 2 ranked, 14 rejected and 1 blank.
    const RunResult run = RunOn("rank", {}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "72\tBALL\t2255\n62\tCALL-ME\t225563\n");
    std::string err;
    for (int n = 0; n < 10; ++n) {
        err += "line " + std::to_string(n + 2) + ": Not a telephone number: bad " +
               std::to_string(n) + "\n";
    }
    // Ten of the 14 rejected lines were named; the long line is among the other 4.
    err += "... and 4 more lines rejected\n";
    err += "Read 17 lines: 2 numbers ranked, 14 rejected, 1 blank\n";
    EXPECT_EQ(run.err, err);

    // Too long for vanity spellings, and too long to be a line of a list.
    std::string longLines = std::string(1001, '2');
    longLines += "\n";
    longLines.append(100000, '5');
    longLines += "\n2255\n";
    const RunResult tooLong = RunOn("rank", {}, longLines);
    // The two lengths get different messages, and both quote only the first 60 characters, so one
    // bad line cannot flood the screen.
    EXPECT_EQ(tooLong.err, "line 1: Too long for vanity spellings: " + std::string(60, '2') +
                               "...\nline 2: Too long for a number: " + std::string(60, '5') +
                               "...\nRead 3 lines: 1 number ranked, 2 rejected\n");
}

TEST(CliRankAndFind, EndWithTheStatusOfWhatTheyCouldDo) {
    TempFolder folder;
    WriteFile(folder / "list.txt", "2255\n");
    struct Case {
        const char* name;
        Args args;
        std::string input;
        int status;
        std::string err;
    };
    // Status 0 needs a number that was read, not one that matched: won dials 966, which 2255 does
    // not hold. Status 1 is for a source that cannot be read, 2 for input without a number or an
    // argument that cannot be used.
    const Case cases[] = {
        {"a file", {"rank", (folder / "list.txt").string()}, "", 0, ""},
        {"- for standard input", {"rank", "-"}, "2255\n", 0, ""},
        {"find in a file", {"find", "ball", (folder / "list.txt").string()}, "", 0, ""},
        {"no match is no error", {"find", "won", "-"}, "2255\n", 0, ""},
        {"nothing read", {"rank"}, "", 2, "Read 0 lines: 0 numbers ranked, 0 rejected\n"},
        {"no number",
         {"rank"},
         "x\n\n",
         2,
         "line 1: Not a telephone number: x\nRead 2 lines: 0 numbers ranked, 1 rejected, 1 "
         "blank\n"},
        {"no such file",
         {"rank", (folder / "none.txt").string()},
         "",
         1,
         "Cannot read " + (folder / "none.txt").string() + ": No such file or directory\n"},
        {"a folder",
         {"find", "ball", folder.Path().string()},
         "",
         1,
         "Cannot read " + folder.Path().string() + ": Is a directory\n"},
        {"a pattern no key dials",
         {"find", "pizza"},
         "",
         2,
         "The classic keypad has no z (try --keypad modern): pizza\n"},
        {"a word with digits",
         {"rank", "--with", "ball2"},
         "",
         2,
         "--with takes a word, letters only: ball2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Args args = c.args;
        // Options follow the subcommand, so they go in at index 1 and the file or "-" stays at the
        // end.
        args.insert(args.begin() + 1, {"--dict", kWords});
        const RunResult run = RunCli(args, WithInput(c.input));
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.err);
    }
    // Values just outside their range (column 0, top 0, score 101), an unknown choice and a
    // missing pattern are refused as wrong usage. The empty text leaves the exact message open.
    for (const Args& usage : {Args{"rank", "--column", "0"}, Args{"rank", "--top", "0"},
                              Args{"rank", "--min-score", "101"}, Args{"rank", "--order", "x"},
                              Args{"find"}, Args{"find", "--keypad", "all", "2"}}) {
        SCOPED_TRACE(testing::PrintToString(usage));
        testing_support::ExpectBadInput(usage, "");
    }

    // A reader that goes away ends the run quietly.
    std::string many;
    // Each number prints as 18 bytes, so the whole output would be 3.6 MB, more than a pipe holds
    // by default; the command has to meet the closed pipe while it is still writing.
    for (int n = 0; n < 200000; ++n) many += "2255-63\n";
    RunOptions closing = WithInput(many);
    closing.closeOutputAfterFirstLine = true;
    const RunResult closed = RunCli({"rank", "--dict", kWords, "--order", "input"}, closing);
    EXPECT_EQ(closed.status, 0);
    EXPECT_EQ(closed.err, "");
}

TEST(CliRankAndFind, JsonLinesAreValidJsonOneObjectALine) {
    // A tab in a number as written must come out escaped.
    const std::string input = "800\t356\t9377\n(800) 235-6937\n2255-63\n";
    struct Case {
        Args args;
        std::string spelling;
        int score;
        std::vector<std::string> words;
        std::size_t records;
    };
    // flow dials 3569, which is in 8003569377 and 8002356937 but not in 225563, hence 2 records
    // against 3. find spells the number around its pattern, so the same number scores 31 as
    // 800-FLOW-377 and 85 as 800-FLOWERS.
    const Case cases[] = {
        {{"rank", "--json"}, "800-FLOWERS", 85, {"flowers"}, 3},
        {{"find", "--json", "flow", "-"}, "800-FLOW-377", 31, {"flow"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Args args = c.args;
        args.insert(args.begin() + 1, {"--dict", kWords});
        const RunResult run = RunCli(args, WithInput(input));
        EXPECT_EQ(run.status, 0);
        std::vector<nlohmann::json> records;
        // Each line is parsed alone, so an object spread over several lines, or a raw tab inside a
        // string, makes parse throw.
        for (const std::string& line : Lines(run.out))
            records.push_back(nlohmann::json::parse(line));
        ASSERT_EQ(records.size(), c.records);
        const nlohmann::json& first = records.front();
        // The count pins the set of fields: one added or dropped fails here even if the six
        // checked below are right.
        EXPECT_EQ(first.size(), 6u) << first;
        EXPECT_EQ(first["line"], 1);
        // The number comes back as written, tabs included. Without --column the tabs are part of
        // the number and do not split it into fields.
        EXPECT_EQ(first["number"], "800\t356\t9377");
        EXPECT_EQ(first["dial"], "8003569377");
        EXPECT_EQ(first["spelling"], c.spelling);
        EXPECT_EQ(first["score"], c.score);
        // The words keep the small letters of the list, while the spelling has capitals.
        EXPECT_EQ(first["words"], c.words);
        EXPECT_EQ(records[1]["number"], "(800) 235-6937");
    }
}

// Another language's words show in rank as in vanity, as the language writes
// them (or without marks with --ascii), and JSON carries them as UTF-8.
TEST(CliRank, ShowsAnotherLanguagesWordsAsWritten) {
    // The word list is looked for relative to the program: the share folder stands beside the
    // folder that holds the binary. Without it the test is skipped, as --lang de would have no
    // words.
    const std::filesystem::path german =
        std::filesystem::path(TALLAMOR_CLI_PATH).parent_path().parent_path() / "share" /
        "tallamor" / "words-de.bin";
    if (!std::filesystem::exists(german)) TALLAMOR_SKIP_WITHOUT_DATA("no words-de.bin (wngerman)");
    const Args rank = {"rank", "--lang", "de", "--keypad", "modern", "--country", "DE"};
    const auto run = [&](Args extra) {
        Args args = rank;
        args.insert(args.end(), extra.begin(), extra.end());
        return RunCli(args, WithInput("0800 787273\n"));
    };
    // ß takes one key, the 7 of s: S7 T8 R7 A2 ß7 E3 is 787273, six digits. --ascii writes it as
    // SS, so STRASSE shows seven letters for the same six digits, and neither digits nor score
    // change.
    for (const auto& [extra, out] :
         {std::pair{Args{}, "62\t0800-STRAßE\t0800787273\n"},
          std::pair{Args{"--ascii"}, "62\t0800-STRASSE\t0800787273\n"}}) {
        const RunResult shown = run(extra);
        EXPECT_EQ(shown.status, 0);
        EXPECT_EQ(shown.err,  // a number people try, not one of the plan's
                  "Warning: 1 number is not valid in its country's numbering plan (the first on "
                  "line 1); handled all the same\n");
        EXPECT_EQ(shown.out, out);
    }
    const RunResult json = run({"--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json record = nlohmann::json::parse(json.out);
    EXPECT_EQ(record["spelling"], "0800-STRAßE");
    // Here the word has its own capital as German writes it, not the capitals of the spelling.
    EXPECT_EQ(record["words"], std::vector<std::string>{"Straße"});
}

// vanity, rank, rank --with and find show one spelling alike: each word as
// its language writes it, or without marks with --ascii.
TEST(CliFrontEnds, ShowASpellingAlike) {
    const std::filesystem::path german =
        std::filesystem::path(TALLAMOR_CLI_PATH).parent_path().parent_path() / "share" /
        "tallamor" / "words-de.bin";
    if (!std::filesystem::exists(german)) TALLAMOR_SKIP_WITHOUT_DATA("no words-de.bin (wngerman)");
    const Args words = {"--lang", "de", "--keypad", "modern", "--country", "DE"};
    // The pattern is strase with one s because it has to dial 787273; strasse would dial 7872773,
    // a digit too many. vanity takes the number from its arguments, in two parts, so its standard
    // input stays empty.
    const struct {
        Args command;
        bool list;  // reads the number from standard input; prints score, spelling, digits
    } frontEnds[] = {
        {{"vanity", "--limit", "1", "0800", "787273"}, false},
        {{"rank"}, true},
        {{"rank", "--with", "strase"}, true},
        {{"find", "strase", "-"}, true},
    };
    for (const auto& [ascii, shown] : {std::pair{false, "0800-STRAßE"}, {true, "0800-STRASSE"}}) {
        for (const auto& frontEnd : frontEnds) {
            Args args = frontEnd.command;
            args.insert(args.begin() + 1, words.begin(), words.end());
            // Also goes in at index 1, ahead of the language options, so a pattern or "-" is still
            // where the command expects it.
            if (ascii) args.insert(args.begin() + 1, "--ascii");
            SCOPED_TRACE(args[0] + " " + args.back() + (ascii ? " --ascii" : ""));
            const RunResult run = RunCli(args, WithInput(frontEnd.list ? "0800 787273\n" : ""));
            ASSERT_EQ(run.status, 0) << run.err;
            // vanity prints the bare spelling; the list commands put the score before it and the
            // digits after it.
            const std::string expected = frontEnd.list
                                             ? "62\t" + std::string(shown) + "\t0800787273\n"
                                             : std::string(shown) + "\n";
            EXPECT_EQ(run.out, expected);
        }
    }
}

TEST(CliFind, PrintsTheDigitsAPatternDialsOnEachKeypad) {
    struct Case {
        Args args;
        std::string out;
    };
    // Without a file or "-" find does not search, it only prints the digits. Spaces and dashes
    // drop out, ^ and $ stay, and ? comes out as *, so zoo? becomes 966*. With both keypads one
    // line is enough when the digits agree; a pattern with q or z has none on the classic keypad,
    // and then each keypad gets a labelled line.
    const Case cases[] = {
        {{"FLOWERS"}, "3569377\n"},
        {{"^888***test"}, "^888***8378\n"},
        {{"--", "-call-me $"}, "225563$\n"},
        {{"--keypad", "modern", "pizza"}, "74992\n"},
        {{"--keypad", "modern", "quiz"}, "7849\n"},
        {{"--keypad", "both", "flowers"}, "3569377\n"},
        {{"--keypad", "both", "^Quiz"}, "classic: none (no q or z)\nmodern: ^7849\n"},
        {{"--keypad", "BOTH", "zoo?"}, "classic: none (no q or z)\nmodern: 966*\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Args args = c.args;
        args.insert(args.begin(), "find");
        const RunResult run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CliFind, PrintsTheNumbersThatHoldThePatternSpelledWithItInPlace) {
    const std::string input = "1-800-356-9377\n2255-63\n7849-966\n(888) 555-2255\n";
    struct Case {
        Args args;
        std::string out;
    };
    // Each * stands for one digit: ^888***call$ covers all ten of 8885552255. The pattern's word
    // is fixed in the spelling and the rest is filled in around it, so 7849966 reads QUIZ-ZOO for
    // zoo and QUIZ-WON for quiz. --top 1 keeps the better score, 63, even with --order input,
    // where CALL-ME would come first. A filter that leaves nothing is still status 0.
    const Case cases[] = {
        {{"call me", "-"}, "62\tCALL-ME\t225563\n"},
        {{"^1800", "-"}, "85\t1-800-FLOWERS\t18003569377\n"},
        {{"^888***call$", "-"}, "63\t888-555-CALL\t8885552255\n"},
        {{"^888***call$", "-", "--min-score", "64"}, ""},
        {{"--keypad", "both", "zoo", "-"}, "52\tQUIZ-ZOO\t7849966\n"},
        {{"--keypad", "modern", "quiz", "-"}, "52\tQUIZ-WON\t7849966\n"},
        // The pair CALL ME makes the rest of the number spell ME.
        {{"call", "-"}, "63\t888-555-CALL\t8885552255\n62\tCALL-ME\t225563\n"},
        {{"call", "-", "--top", "1"}, "63\t888-555-CALL\t8885552255\n"},
        {{"call", "-", "--top", "1", "--order", "input"}, "63\t888-555-CALL\t8885552255\n"},
        {{"call", "-", "--order", "input"}, "62\tCALL-ME\t225563\n63\t888-555-CALL\t8885552255\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult run = RunOn("find", c.args, input);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

// A long list is searched a block of digit lines at a time: it must find and
// report exactly what reading each line alone does (as it does for lines
// with a space at the end), with matches and bad lines on either side of the
// reader's block ends, and the same line numbers (in JSON).
TEST(CliFind, ListsAndReportsTheSameWhetherLinesAreReadInBlocksOrOneByOne) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    // Lines that are not plain digits of ordinary length: empty, letters, dashes, a CR, a space
    // inside, and two with 1001 digits. Several hold 2255, the digits of call, in ways a search
    // for raw digits could miss or wrongly accept.
    const std::string oddLines[] = {"",       "abc",   std::string(1001, '2'),      "222-55-1",
                                    "2255\r", "22 55", std::string(999, '2') + "55"};
    std::string digitLines;
    std::string spacedLines;
    for (int line = 0; line < 300000; ++line) {
        if (line % 25013 == 0) {
            const std::string& odd =
                oddLines[static_cast<std::size_t>(line / 25013) % std::size(oddLines)];
            digitLines += odd + "\n";
            // Odd lines are the same in both files, so the space at the end of the ordinary lines
            // is the only difference between them.
            spacedLines += odd + "\n";
            continue;
        }
        std::string number;
        for (int d = 0; d < 10; ++d) number += static_cast<char>('0' + digit(random));
        digitLines += number + "\n";
        spacedLines += number + " \n";
    }
    TempFolder folder;
    WriteFile(folder / "digits.txt", digitLines);
    WriteFile(folder / "spaced.txt", spacedLines);
    // The orders and --top use different ways to collect matches, and JSON adds the line number,
    // which would show a miscount after a block end.
    for (const Args& options : {Args{}, Args{"--order", "input"}, Args{"--top", "5"},
                                Args{"--json", "--order", "input"}}) {
        SCOPED_TRACE(testing::PrintToString(options));
        const auto find = [&](const std::string& file) {
            Args args = {"call", (folder / file).string()};
            args.insert(args.end(), options.begin(), options.end());
            return RunOn("find", args);
        };
        const RunResult blocks = find("digits.txt");
        const RunResult lines = find("spaced.txt");
        EXPECT_EQ(blocks.status, 0);
        // The space at the line end must not show in the output either, not even in the number
        // that JSON gives as written.
        EXPECT_EQ(blocks.out, lines.out);
        EXPECT_EQ(blocks.err, lines.err);
        if (options.empty()) {
            // Guards against two equal but empty results. 2255 can start at 7 places in ten
            // digits, each with a chance of 1 in 10000, so about 210 of the 300000 lines should
            // match.
            EXPECT_GT(Lines(blocks.out).size(), 100u);
        }
    }
}

}  // namespace
}  // namespace tallamor
