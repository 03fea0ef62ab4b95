#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "missing_data.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::ExpectBadInput;
using testing_support::QuietOutput;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WithInput;
using testing_support::WriteFile;
using Args = std::vector<std::string>;

const std::string kWords = std::string(TALLAMOR_WORD_FIXTURES) + "/words.txt";

struct CliCase {
    Args args;
    std::string out;
};

void ExpectOutput(const CliCase& c) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const RunResult run = RunCli(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
}

TEST(CliVanity, PrintsTheBestSpellingsOnePerLine) {
    // The words of a --dict list weigh alike: by length and pieces, then
    // alphabetical; a two-letter one is worth less than the digits it covers,
    // unless people say the pair (call me, call of, ball of: the pairs list).
    const CliCase cases[] = {
        {{"vanity", "--dict", kWords, "2255-63"},
         "CALL-ME\nCALL-OF\nBALL-OF\nBALL-ME\nBALL-63\nCALL-63\n2255-63\n2255-ME\n2255-OF\n"},
        {{"vanity", "--limit", "2", "--dict", kWords, "1-800-356-9377"},
         "1-800-FLOWERS\n1-800-FLOW-377\n"},
        // Words cover the country and area codes too (the 0000 kept whole is
        // worth about as much as the words that the list gives no counts).
        {{"vanity", "--whole", "--limit", "2", "--dict", kWords, "1-2255-63-0000"},
         "1-2255-63-0000\n1-CALL-ME-0000\n"},
        {{"vanity", "--limit", "1", "--dict", kWords, "1-2255-63-0000"}, "1-2255-63-0000\n"},
        {{"vanity", "--dict", kWords, "--keypad", "classic", "7849"}, "7849\n"},
        {{"vanity", "--dict", kWords, "--keypad", "modern", "7849-966"},
         "QUIZ-WON\nQUIZ-ZOO\nQUIZ-966\n7849-WON\n7849-ZOO\n7849-966\n"},
        {{"vanity", "--dict", kWords, "--min-length", "5", "2255-63"}, "2255-63\n"},
        // A number typed with spaces and not quoted: the shell's parts joined.
        {{"vanity", "--limit", "1", "--dict", kWords, "1", "800", "356", "9377"},
         "1-800-FLOWERS\n"},
        {{"vanity", "--limit", "1", "--dict", kWords, "--", "(800)", "356", "9377"},
         "800-FLOWERS\n"},
        // calls runs past the last digit.
        {{"vanity", "--dict", kWords, "--", "-0-22-55-"},
         "-0-BALL\n-0-CALL\n-0-CALLS\n-0-22-55-\n"},
        {{"vanity", "--score", "--limit", "3", "--dict", kWords, "1-800-235-6937"},
         "1-800-2-FLOWERS 64\n1-800-2-FLOW-37 31\n1-800-235-6937 0\n"},
        {{"vanity", "--json", "--limit", "2", "--dict", kWords, "22-55-0"},
         "[\n"
         "  {\"spelling\": \"BALL-0\", \"dial\": \"22550\", \"score\": 44, \"letters\": 4, "
         "\"extra\": 0, \"pieces\": 2, \"words\": "
         "[{\"word\": \"ball\", \"kind\": \"word\", \"start\": 0, \"length\": 5, \"level\": null, "
         "\"count\": null}]},\n"
         "  {\"spelling\": \"CALL-0\", \"dial\": \"22550\", \"score\": 44, \"letters\": 4, "
         "\"extra\": 0, \"pieces\": 2, \"words\": "
         "[{\"word\": \"call\", \"kind\": \"word\", \"start\": 0, \"length\": 5, \"level\": null, "
         "\"count\": null}]}\n"
         "]\n"},
        // The dial digits leave out the letters past the number.
        {{"vanity", "--json", "--limit", "1", "--dict", kWords, "1-800-235-6937"},
         "[\n"
         "  {\"spelling\": \"1-800-2-FLOWERS\", \"dial\": \"18002356937\", \"score\": 64, "
         "\"letters\": 6, \"extra\": 1, \"pieces\": 2, \"words\": "
         "[{\"word\": \"flowers\", \"kind\": \"word\", \"start\": 7, \"length\": 7, \"level\": "
         "null, "
         "\"count\": null}]}\n"
         "]\n"},
    };
    for (const CliCase& c : cases) ExpectOutput(c);
}

TEST(CliVanity, WordsAndNumberFollowTheModernKeypad) {
    const CliCase cases[] = {
        {{"words", "--keypad", "modern", "7"}, "p\nq\nr\ns\n"},
        {{"words", "--keypad", "modern", "--upper", "9-0"}, "W-0\nX-0\nY-0\nZ-0\n"},
        {{"words", "--keypad", "classic", "7"}, "p\nr\ns\n"},
        {{"words", "--keypad", "modern", "--count", "79-2"}, "48\n"},
        {{"words", "--keypad", "modern", "--count", std::string(30, '9')}, "1152921504606846976\n"},
        {{"number", "--keypad", "modern", "Zebra-Quiz", "qz"}, "93272-7849\n79\n"},
        {{"number", "--keypad", "classic", "qz"}, "\n"},
    };
    for (const CliCase& c : cases) ExpectOutput(c);

    const RunResult fromInput = RunCli({"number", "--keypad", "modern"}, WithInput("quiz\nzoo\n"));
    EXPECT_EQ(fromInput.out, "7849\n966\n");

    TempFolder folder;
    const fs::path target = folder / "results.txt";
    const RunResult saved = RunCli({"words", "--keypad", "modern", "--save", target.string(), "7"});
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(ReadFile(target),
              "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 7\r\n\r\nPermutations: 4\r\n\r\n"
              "p\r\nq\r\nr\r\ns\r\n");
}

TEST(CliVanity, BadInputGivesTheMessagesOfWords) {
    struct Case {
        Args args;
        std::string err;  // exact; empty: usage, any wording
    };
    const std::string notNumbers = "Just input numbers if you want to generate words.\n";
    const std::string forms =
        ": write it with digits, grouped by dashes, spaces or dots, as 1-800-356-9377, "
        "(800) 356-9377 or +1 800 356 9377\n";
    const Case cases[] = {
        {{"vanity", ""}, "Nothing to do!\n"},
        {{"vanity", "--", "--"}, "Nothing to do!\n"},
        {{"vanity", "555 1234x"}, "Not a telephone number" + forms},
        {{"vanity", "+44 20 7946 FLOW"},
         "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, and a "
         "leading + with the country code, as +44 800 123 4567\n"},
        {{"vanity", "--dict", "/nonexistent", "1-800-FLOWERS"},
         "Not a telephone number" + forms},  // before the list
        {{"vanity", "--word", "x-ray", "--dict", kWords, "23"},
         "Not a word the classic keypad dials (letters a to z, no q or z, or those with marks on "
         "their keys): x-ray\n"},
        {{"vanity", "--keypad", "modern", "--word", "", "--dict", kWords, "23"},
         "Not a word the modern keypad dials (letters a to z, or those with marks on their keys): "
         "\n"},
        {{"vanity", "--kinds", "words,verbs", "23"}, ""},
        {{"vanity", std::string(1001, '2')},
         "Too long for vanity spellings: at most 1000 digits\n"},
        {{"vanity"}, ""},
        {{"vanity", "--limit", "0", "23"}, ""},
        {{"vanity", "--limit", "1001", "23"}, ""},
        {{"vanity", "--level", "5", "23"}, ""},
        {{"vanity", "--level", "20", "--dict", kWords, "23"}, ""},
        {{"vanity", "--keypad", "qwerty", "23"}, ""},
        {{"vanity", "--min-length", "0", "23"}, ""},
        {{"words", "--keypad", "modern", "5a"}, notNumbers},
        {{"words", "--keypad", "new", "23"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ExpectBadInput(c.args, c.err);
    }
}

TEST(CliVanity, AWordListThatCannotBeUsedGetsOneLineNamingIt) {
    TempFolder folder;
    WriteFile(folder / "empty.txt", "");
    WriteFile(folder / "binary.txt", std::string("call\n\0\x01\x02", 8));
    WriteFile(folder / "nowords.txt", "ability's\n1234\n\xff\xfe\n");
    struct Case {
        fs::path path;
        std::string err;
    };
    const std::string noWord = " (one word a line, letters a to z only)\n";
    const Case cases[] = {
        {folder / "missing.txt", "Cannot read the word list " + (folder / "missing.txt").string() +
                                     ": No such file or directory\n"},
        {folder.Path(),
         "Cannot read the word list " + folder.Path().string() + ": Is a directory\n"},
        {folder / "empty.txt",
         "No usable word in the word list " + (folder / "empty.txt").string() + noWord},
        {folder / "nowords.txt",
         "No usable word in the word list " + (folder / "nowords.txt").string() + noWord},
        {folder / "binary.txt",
         "The word list " + (folder / "binary.txt").string() + " is not a text file\n"},
        {"/dev/zero", "The word list /dev/zero is not a text file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const RunResult run = RunCli({"vanity", "--dict", c.path.string(), "2255"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CliVanity, DefaultDictionaryFindsFlowers) {
    if (!fs::exists("/usr/share/dict/scowl/english-words.10")) {
        TALLAMOR_SKIP_WITHOUT_DATA("the scowl package is not installed");
    }
    // The build's shared data folder, as share/tallamor is beside bin/ once installed.
    const fs::path build = fs::path(TALLAMOR_CLI_PATH).parent_path().parent_path();
    if (!fs::exists(build / "share" / "tallamor" / "word-counts.txt")) {
        TALLAMOR_SKIP_WITHOUT_DATA(
            "no word counts in the build: scripts/install-deps fetches them");
    }
    const RunResult run = RunCli({"vanity", "--limit", "3", "1-800-356-9377"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "") << "the word counts lie in the build's shared data folder";
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "1-800-FLOWERS");

    const RunResult json = RunCli({"vanity", "--json", "--limit", "1", "1-800-356-9377"});
    EXPECT_NE(json.out.find("\"dial\": \"18003569377\""), std::string::npos) << json.out;
    EXPECT_NE(
        json.out.find(
            "{\"word\": \"flowers\", \"kind\": \"word\", \"start\": 6, \"length\": 8, \"level\": "),
        std::string::npos)
        << json.out;
    EXPECT_EQ(json.out.find("\"count\": null"), std::string::npos) << json.out;
}

// A copy of the program in a folder of its own, with or without a word data
// file beside it.
TEST(CliVanity, WithoutItsWordDataSaysSoAndDictStillWorks) {
    if (fs::exists(fs::path(TALLAMOR_DATA_DIR) / "words.bin")) {
        GTEST_SKIP() << "an installed word data file would be found";
    }
    TempFolder folder;
    const RunOptions copy = testing_support::CopyAloneIn(folder.Path());

    const RunResult run = RunCli({"vanity", "--limit", "1", "1-800-356-9377"}, copy);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "The word data file words.bin was not found: reinstall tallamor, or name a word "
              "list with --dict\n");
    EXPECT_EQ(run.out, "");

    const RunResult list =
        RunCli({"vanity", "--limit", "1", "--dict", kWords, "1-800-356-9377"}, copy);
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.err,
              "Warning: The word data file words.bin was not found: ranking without phrases, and "
              "offensive words are not kept out\n");
    EXPECT_EQ(list.out, "1-800-FLOWERS\n");

    // A damaged file beside it is named, whatever the number.
    testing_support::WriteFile(folder / "words.bin", "TLMWORDS");
    const RunResult damaged = RunCli({"vanity", "2255"}, copy);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_EQ(damaged.err, "The word data file " + (folder / "words.bin").string() +
                               " is not a word data file: reinstall tallamor, or name a word "
                               "list with --dict\n");
}

// Without a compiled copy beside it, another language's list is compiled once
// into the user's cache folder, with the language's offensive words, and
// mapped from there until the list changes.
TEST(CliVanity, AnotherLanguagesWordsAreCompiledOnceIntoTheCache) {
    if (!fs::exists("/usr/share/dict/ngerman"))
        TALLAMOR_SKIP_WITHOUT_DATA("wngerman is not installed");
    const fs::path offensive = fs::path(TALLAMOR_CLI_PATH).parent_path().parent_path() / "share" /
                               "tallamor" / "offensive-words-de.txt";
    if (!fs::exists(offensive))
        TALLAMOR_SKIP_WITHOUT_DATA("no offensive-words-de.txt (run install-deps)");
    TempFolder folder;
    const fs::path lonely = folder / "tallamor-cli";
    fs::copy_file(TALLAMOR_CLI_PATH, lonely);
    fs::copy_file(offensive, folder / "offensive-words-de.txt");
    RunOptions env;
    env.program = "/usr/bin/env";
    const Args args = {"XDG_CACHE_HOME=" + (folder / "cache").string(),
                       lonely.string(),
                       "vanity",
                       "--lang",
                       "de",
                       "--keypad",
                       "modern",
                       "--limit",
                       "1",
                       "0800-787273"};
    // The copy is named by the bytes it was made from: words-de-HASH.bin.
    const auto cachedCopy = [&] {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder / "cache" / "tallamor", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("words-de-") && name.ends_with(".bin")) return entry.path();
        }
        return fs::path();
    };

    const RunResult first = RunCli(args, env);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "0800-STRAßE\n");
    const fs::path cached = cachedCopy();
    ASSERT_TRUE(fs::is_regular_file(cached));
    const auto made = fs::last_write_time(cached);
    EXPECT_EQ(QuietOutput(args, env), "0800-STRAßE\n");
    EXPECT_EQ(fs::last_write_time(cached), made);  // mapped, not made again

    // A damaged cache is made again, and the run goes on.
    testing_support::WriteFile(cached, "TLMWORDS");
    const RunResult again = RunCli(args, env);
    EXPECT_EQ(again.out, "0800-STRAßE\n");
    EXPECT_EQ(again.err, "");
    EXPECT_GT(fs::file_size(cached), 1000u);

    // HUREN-SOHN (487367646) only when asked for; without the language's
    // list of offensive words, a warning says they are not kept out.
    const auto spell = [&](Args extra) {
        Args spelled = {"XDG_CACHE_HOME=" + (folder / "cache").string(),
                        lonely.string(),
                        "vanity",
                        "--lang",
                        "de",
                        "--limit",
                        "3"};
        spelled.insert(spelled.end(), extra.begin(), extra.end());
        spelled.push_back("487367646");
        return RunCli(spelled, env);
    };
    const RunResult kept = spell({});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.err, "");
    EXPECT_EQ(kept.out.find("HUREN"), std::string::npos);
    const RunResult allowed = spell({"--allow-offensive"});
    EXPECT_EQ(allowed.status, 0);
    EXPECT_EQ(allowed.err, "");
    EXPECT_NE(allowed.out.find("HUREN-SOHN"), std::string::npos);
    fs::remove(folder / "offensive-words-de.txt");
    EXPECT_EQ(spell({}).err,
              "Warning: the list of offensive German words offensive-words-de.txt was not found: "
              "offensive words are not kept out\n");
    EXPECT_EQ(spell({"--allow-offensive"}).err, "");

    // --level, --kinds and --dict choose among English words: refused with
    // --lang, not quietly ignored.
    for (const Args& extra :
         {Args{"--level", "60"}, Args{"--kinds", "words"}, Args{"--dict", "/dev/null"}}) {
        SCOPED_TRACE(extra[0]);
        const RunResult refused = spell(extra);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find("--lang de takes every word of the German list"),
                  std::string::npos)
            << refused.err;
    }
}

}  // namespace
}  // namespace tallamor
