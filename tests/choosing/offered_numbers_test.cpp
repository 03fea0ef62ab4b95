// The Choose window's list, held to tallamor-cli: the rows of a list are the
// lines `rank` prints for the same file, the numbers a pattern narrows it to
// are those `find` prints, and a line that holds no number is kept with its
// line number, as rank reports it.

#include "offered_numbers.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "run_cli.h"
#include "temp_folder.h"
#include "word_lists.h"

namespace tallamor {
namespace {

using testing_support::RunCli;
using testing_support::TempFolder;
using testing_support::WriteFile;

const Dictionary& Words() {
    static const Dictionary words = [] {
        DictionaryLoad load = LoadCompiledDictionary(
            TALLAMOR_WORDS_FILE, {kDefaultLevel, WordKinds::All(), false}, Keypad::Classic);
        if (!load.dictionary) throw std::runtime_error(load.error);
        return std::move(*load.dictionary);
    }();
    return words;
}

const NumberingPlans& Plans() {
    static const NumberingPlans plans(TALLAMOR_PHONE_PLANS, TALLAMOR_PHONE_PLAN_MODULE);
    return plans;
}

// A carrier's list as people keep them: numbers written every way, a blank
// line, lines that are no numbers, numbers of other countries.
const std::string kList =
    "1-800-356-9377\n"
    "hello\n"
    "(617) 555-2665\n"
    "\n"
    "+44 800 356 9377\n"
    "8005551234\r\n"
    "1-800-FLOWERS-NOW-PLEASE\n"
    "212 555 0000\n"
    "1 800 225 5263\n"
    "415.555.7328\n"
    "99\n"
    "9 1 7 5 5 5 2 2 5 5\n";

// The list's rows as rank prints them: score, spelling, digits to dial.
std::string RankLines(const OfferedNumbers& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        out += std::to_string(list.Score(i)) + '\t' + std::string(list.Spelling(i)) + '\t' +
               std::string(list.Dial(i)) + '\n';
    }
    return out;
}

// The line numbers rank reports as no numbers ("line 2: ...").
std::set<std::size_t> ReportedLines(const std::string& err) {
    std::set<std::size_t> lines;
    const std::regex report("line ([0-9]+): ");
    for (std::sregex_iterator it(err.begin(), err.end(), report), end; it != end; ++it)
        lines.insert(std::stoul((*it)[1]));
    return lines;
}

std::set<std::size_t> BadLineNumbers(const OfferedNumbers& list) {
    std::set<std::size_t> lines;
    for (const BadLine& bad : list.badLines()) lines.insert(bad.line);
    return lines;
}

TEST(OfferedNumbers, RankAsTheCommandLineRanksTheSameFile) {
    const TempFolder folder;
    // The same numbers as the second field of a CSV file with a header.
    std::string csv = "id,number,note\n";
    std::istringstream lines(kList);
    int id = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        csv += std::to_string(++id) + ",\"" + line + "\",x\n";
    }
    // Many lines, a UTF-8 mark first: several workers' rows gathered in order.
    std::string many = "\xEF\xBB\xBF";
    for (int i = 0; i < 3000; ++i) many += std::to_string(2012000000 + i * 7919) + "\n";
    many += kList;
    const struct {
        std::string name, text;
        std::size_t column;
        unsigned jobs;
    } cases[] = {{"lines", kList, 0, 0}, {"csv", csv, 2, 0}, {"many", many, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(folder.Path() / c.name, c.text);
        std::vector<std::string> args = {"rank", "--quiet", (folder.Path() / c.name).string()};
        if (c.column > 0) args.insert(args.begin() + 1, {"--column", std::to_string(c.column)});
        const auto ranked = RunCli(args);
        ASSERT_EQ(ranked.status, 0) << ranked.err;

        OfferedChoices choices;
        choices.column = c.column;
        choices.jobs = c.jobs;
        const OfferedNumbers list = OfferedNumbers::Rank(c.text, Words(), choices, {}, Plans());
        EXPECT_EQ(RankLines(list), ranked.out);
        EXPECT_EQ(BadLineNumbers(list), ReportedLines(ranked.err));
        // hello, the number in letters, and in the CSV file the blank line's empty field
        EXPECT_EQ(list.badLines().size(), c.column > 0 ? 3u : 2u);
        EXPECT_EQ(list.lines(), c.text.size() > 10000 ? 3012u : c.column > 0 ? 13u : 12u);
        for (const BadLine& bad : list.badLines()) EXPECT_FALSE(bad.why.empty());
    }
}

TEST(OfferedNumbers, FindNarrowsToWhatTheCommandLineFinds) {
    const TempFolder folder;
    WriteFile(folder.Path() / "list", kList);
    const OfferedNumbers all = OfferedNumbers::Rank(kList, Words(), {}, {}, Plans());
    for (const std::string pattern : {"FLOWERS", "^1800", "55$", "call", "NOWHERE"}) {
        SCOPED_TRACE(pattern);
        const auto found = RunCli({"find", "--quiet", pattern, (folder.Path() / "list").string()});
        auto compiled = NumberPattern::Compile(pattern, Keypad::Classic);
        ASSERT_TRUE(std::holds_alternative<NumberPattern>(compiled));
        const OfferedNumbers narrowed =
            OfferedNumbers::Find(all, std::get<NumberPattern>(compiled), Words(), {}, {}, Plans());
        EXPECT_EQ(RankLines(narrowed), found.out);
        EXPECT_TRUE(narrowed.badLines().empty()) << "reported once, by the whole list";
    }
}

TEST(OfferedNumbers, SortsByEachColumnAndWritesWhatIsShown) {
    const std::string text = "1-800-356-9377\n212-555-0000\n\"quoted, number\"\n1-800-225-5263\n";
    OfferedNumbers list = OfferedNumbers::Rank(text, Words(), {}, {}, Plans());
    ASSERT_EQ(list.size(), 3u);
    const auto numbers = [&] {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < list.size(); ++i) shown.emplace_back(list.Number(i));
        return shown;
    };
    const std::vector<std::string> ranked = numbers();
    EXPECT_EQ(ranked.front(), "1-800-356-9377");  // 1-800-FLOWERS

    list.SortBy(OfferedColumn::Number, false);
    EXPECT_EQ(numbers(),
              (std::vector<std::string>{"1-800-225-5263", "1-800-356-9377", "212-555-0000"}));
    list.SortBy(OfferedColumn::Number, true);
    EXPECT_EQ(numbers().front(), "212-555-0000");
    list.SortBy(OfferedColumn::Score, false);
    EXPECT_LE(list.Score(0), list.Score(2));
    list.SortBy(OfferedColumn::Score, true);
    EXPECT_EQ(numbers(), ranked) << "rank's own order";

    std::ostringstream written;
    WriteOfferedNumbersCsv(list, written);
    const std::string csv = written.str();
    EXPECT_TRUE(csv.starts_with("number,spelling,score,digits\r\n1-800-356-9377,1-800-FLOWERS,"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
    EXPECT_EQ(OfferedRowsText(list, {0}), "1-800-356-9377\t1-800-FLOWERS\t" +
                                              std::to_string(list.Score(0)) + "\t18003569377\n");
    ASSERT_EQ(list.badLines().size(), 1u);
    EXPECT_EQ(list.badLines()[0].line, 3u);
    EXPECT_EQ(list.badLines()[0].text, "\"quoted, number\"");
}

TEST(OfferedNumbers, ACancelledBuildStopsAndProgressReachesTheEnd) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "1-800-" + std::to_string(2000000 + i * 37) + "\n";
    // Cancelled once the first lines are done: the others are never spelled.
    std::atomic<bool> cancel{false};
    std::atomic<std::size_t> doneWhenStopped{0};
    OfferedChoices oneWorker;
    oneWorker.jobs = 1;
    const OfferedNumbers stopped = OfferedNumbers::Rank(text, Words(), oneWorker,
                                                        {&cancel,
                                                         [&](std::size_t done, std::size_t) {
                                                             doneWhenStopped = done;
                                                             cancel = true;
                                                         }},
                                                        Plans());
    EXPECT_TRUE(stopped.cancelled());
    EXPECT_TRUE(stopped.empty());
    EXPECT_LT(doneWhenStopped.load(), 5000u);

    std::atomic<std::size_t> last{0};
    std::atomic<std::size_t> total{0};
    cancel = false;
    const OfferedNumbers whole = OfferedNumbers::Rank(text, Words(), {},
                                                      {&cancel,
                                                       [&](std::size_t done, std::size_t lines) {
                                                           last = std::max(last.load(), done);
                                                           total = lines;
                                                       }},
                                                      Plans());
    EXPECT_FALSE(whole.cancelled());
    EXPECT_EQ(whole.size(), 5000u);
    EXPECT_EQ(last.load(), 5000u);
    EXPECT_EQ(total.load(), 5000u);
}

}  // namespace
}  // namespace tallamor
