/*
 * Checks how vanity, rank and find treat telephone numbers of different countries: which prefix
 * stays in digits, how the result is written, and what is refused or only warned about. The
 * country comes from --country or from a leading + in the number, and the tests compare status,
 * output and messages. Every run uses the fixture word list, so spellings and scores stay fixed.
 * The last test expects that North American numbers still work, and others fail with a clear
 * message, when the phone-plan module is not found.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WithInput;
using Args = std::vector<std::string>;

const std::string kWords = std::string(TALLAMOR_WORD_FIXTURES) + "/words.txt";

// Puts the subcommand and the fixed options ahead of the case's own arguments, so the number stays
// last. With --limit 1 a case has one spelling to compare.
Args Vanity(Args args) {
    Args all = {"vanity", "--limit", "1", "--dict", kWords};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

TEST(CliCountries, VanityKeepsTheCountrysPrefixesAndWritesTheNumberItsWay) {
    struct Case {
        Args args;
        std::string out, err;
    };
    // FLOWERS dials 3569377, so the 0800 stays in digits and the blocks 356 and 9377 merge into
    // one word. Word breaks need not follow the blocks: 1300 225 563 becomes 1300-CALL-ME, split
    // after 2255. The country code may be given in small letters.
    const Case cases[] = {
        {Vanity({"--country", "GB", "0800 356 9377"}), "0800-FLOWERS\n", ""},
        {Vanity({"--country", "de", "0800.3569377"}), "0800-FLOWERS\n", ""},
        {Vanity({"--country", "AU", "1300 225 563"}), "1300-CALL-ME\n", ""},
        {Vanity({"+44 800 356 9377"}), "+44-800-FLOWERS\n", ""},
        // North America's numbers as ever, whatever the country.
        {Vanity({"--country", "GB", "+1 800 356 9377"}), "1-800-FLOWERS\n", ""},
        {Vanity({"1-800-356-9377"}), "1-800-FLOWERS\n", ""},
        // Numbers people do not own yet are tried all the same.
        {Vanity({"--country", "AU", "0800 356 9377"}), "0800-FLOWERS\n",
         "Warning: 0800-356-9377 is not a valid number of AU; spelled all the same\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult run = RunCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CliCountries, VanityJsonDialsWithTheCountryCodeAndPlacesWordsInTheSpelling) {
    const RunResult run = RunCli(Vanity({"--json", "+44 800 356 9377"}));
    // A failed run has to stop the test here, since parsing output that is not JSON throws.
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json spellings = nlohmann::json::parse(run.out);
    ASSERT_EQ(spellings.size(), 1u);
    const std::string spelling = spellings[0]["spelling"];
    EXPECT_EQ(spelling, "+44-800-FLOWERS");
    EXPECT_EQ(spellings[0]["dial"], "+448003569377");
    // The start counts within the spelling, plus sign and dashes included: "+44-800-" is 8
    // characters, so FLOWERS starts at 8. An index into the dialled +448003569377 would be 6 and
    // would cut the wrong text.
    const std::size_t start = spellings[0]["words"][0]["start"];
    EXPECT_EQ(spelling.substr(start), "FLOWERS");
}

TEST(CliCountries, RefuseUnknownCountriesAndWhatIsNoNumber) {
    struct Case {
        Args args;
        std::string err;
    };
    // +999 1234 is well formed and fails only on its country code, hence a message of its own. The
    // rank case has a good number waiting on standard input and must still print nothing, as the
    // unknown country ends the run.
    const Case cases[] = {
        {Vanity({"--country", "XX", "0800 356 9377"}),
         "Unknown country: XX (give its two-letter code, as US, GB, DE or AU)\n"},
        {Vanity({"--country", "GB", "0800-FLOWERS"}),
         "Not a telephone number: write it with digits, grouped by dashes, spaces or dots, and a "
         "leading + with the country code, as +44 800 123 4567\n"},
        {Vanity({"+999 1234"}), "Not a telephone number: no country has that country code\n"},
        {{"rank", "--country", "XX", "--dict", kWords, "-"},
         "Unknown country: XX (give its two-letter code, as US, GB, DE or AU)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult run = RunCli(c.args, WithInput("0800 356 9377\n"));
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CliCountries, RankAndFindReadEachLineAsANumberOfTheCountry) {
    // The last line, dialled from the country itself, is its 0800 number:
    // find reads it through the plan too, not as the digits it holds.
    const std::string list =
        "0800 356 9377\n0800 356 2255\n+44 800 356 9377\n0800 12\n0800-FLOWS\n+1 800 356 9377\n"
        "00448003569377\n";
    const std::string reports =
        "line 5: Not a telephone number: 0800-FLOWS\n"
        "Warning: 1 number is not valid in its country's numbering plan (the first on line 4); "
        "handled all the same\n";
    // Numbers of one block keep their own digits.
    const RunResult rank = RunCli(
        {"rank", "--country", "GB", "--order", "input", "--dict", kWords, "-"}, WithInput(list));
    EXPECT_EQ(rank.status, 0);
    EXPECT_EQ(rank.out,
              "85\t0800-FLOWERS\t08003569377\n"
              "53\t0800-356-BALL\t08003562255\n"
              "85\t+44-800-FLOWERS\t+448003569377\n"
              "0\t0800-12\t080012\n"
              "85\t1-800-FLOWERS\t18003569377\n"
              "85\t0800-FLOWERS\t08003569377\n");
    EXPECT_EQ(rank.err, reports + "Read 7 lines: 6 numbers ranked, 1 rejected\n");

    const RunResult find =
        RunCli({"find", "FLOWERS", "--country", "GB", "--dict", kWords, "-"}, WithInput(list));
    EXPECT_EQ(find.status, 0);
    EXPECT_EQ(find.out,
              "85\t0800-FLOWERS\t08003569377\n"
              "85\t+44-800-FLOWERS\t+448003569377\n"
              "85\t1-800-FLOWERS\t18003569377\n"
              "85\t0800-FLOWERS\t08003569377\n");
    EXPECT_EQ(find.err, reports + "Read 7 lines: 6 numbers searched, 4 matched, 1 rejected\n");

    // Canada's numbers are North America's: read, grouped and found alike.
    const std::string northAmerican = "6135552255\n16135552255\n613-555-2255\n";
    for (const Args& command : {Args{"rank", "--order", "input"}, Args{"find", "call"}}) {
        Args us = command;
        us.insert(us.end(), {"--dict", kWords, "-"});
        Args ca = us;
        // Goes in before the closing "-", which stays the last argument.
        ca.insert(ca.end() - 1, {"--country", "CA"});
        const RunResult inUs = RunCli(us, WithInput(northAmerican));
        const RunResult inCa = RunCli(ca, WithInput(northAmerican));
        EXPECT_EQ(inUs.status, 0);
        EXPECT_EQ(inCa.status, 0);
        // Without this check the comparison below would also pass if both runs left the digits
        // ungrouped or printed nothing.
        EXPECT_NE(inUs.out.find("\t613-555-"), std::string::npos) << inUs.out;  // grouped
        EXPECT_EQ(inCa.out, inUs.out);
    }
}

TEST(CliCountries, WithoutThePhonePlanModuleOnlyNorthAmericanNumbersAreRead) {
    if (fs::exists(fs::path(TALLAMOR_MODULE_DIR) / "phone-plan.so")) {
        GTEST_SKIP() << "an installed module would be found";
    }
    TempFolder folder;
    const RunOptions copy = testing_support::CopyAloneIn(folder.Path());

    // A foreign number needs the module however its country is given: by --country here, by +44 in
    // the next run, with the same message.
    const RunResult other = RunCli(Vanity({"--country", "GB", "0800 356 9377"}), copy);
    EXPECT_EQ(other.status, 1);
    EXPECT_EQ(other.err,
              "Numbers of countries other than the US need the phone-plan module of tallamor "
              "(libphonenumber), which is not installed\n");
    // Not the number's fault: the status of a missing file, as for the words.
    const RunResult written = RunCli(Vanity({"+44 800 356 9377"}), copy);
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(written.err, other.err);
    const RunResult home = RunCli(Vanity({"1-800-356-9377"}), copy);
    EXPECT_EQ(home.status, 0) << home.err;
    EXPECT_EQ(home.out, "1-800-FLOWERS\n");
}

}  // namespace
}  // namespace tallamor
