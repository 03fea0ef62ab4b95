// Words and Number through the dialog's buttons: what reaches the list, the
// total and the permuted field, and what bad input is told.

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "commands_fixture.h"

namespace {

// One Words run. The lists can be long, so a row gives only the count and the two end entries.
struct WordsCase {
    const char* name;
    std::string text;
    bool upperCase;
    std::size_t count;
    std::string first;
    std::string last;
};

// GoogleTest finds this overload by the argument's type and uses it to show the row; PrintToString
// quotes the texts, so line breaks appear as escapes.
void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text) << (c.upperCase ? " upper case" : " lower case")
         << " -> " << c.count << " words " << testing::PrintToString(c.first) << ".."
         << testing::PrintToString(c.last);
}

class WordsListsTest : public CommandsTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(WordsListsTest, ListsFinishedWordsWithTotalAndPermuted) {
    const WordsCase& c = GetParam();
    Open({.upperCase = c.upperCase});
    Run("IDC_WORDS", c.text);

    const DialogState s = State();
    // Has to stop the test on a mismatch, since front() and back() on an empty list are undefined.
    ASSERT_EQ(s.list.size(), c.count);
    EXPECT_EQ(s.list.front(), c.first);
    EXPECT_EQ(s.list.back(), c.last);
    EXPECT_EQ(s.total, std::to_string(c.count));
    // Both fields keep the text as typed, dash included.
    EXPECT_EQ(s.permuted, c.text);
    EXPECT_EQ(s.entry, c.text);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// In 555-1234 six digits carry three letters each and the 1 carries none, so there are 3^6 = 729
// words. The first takes the first letter of each key (JJJ-1ADG), the last the third (LLL-1CFI).
// In 10 neither digit has letters, which leaves one word, the number itself.
INSTANTIATE_TEST_SUITE_P(
    Words, WordsListsTest,
    ::testing::Values(WordsCase{"DashedNumberUpper", "555-1234", true, 729, "JJJ-1ADG", "LLL-1CFI"},
                      WordsCase{"DashedNumberLower", "555-1234", false, 729, "jjj-1adg",
                                "lll-1cfi"},
                      WordsCase{"NoLetterDigitsOneWord", "10", true, 1, "10", "10"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandsTest, WordsOnTwoGivesExactlyAbc) {
    Open({.upperCase = false});
    Run("IDC_WORDS", "2");
    // The three flags are touch tones, upper case and clear number; only upper case was changed
    // from its default.
    EXPECT_EQ(State(), (DialogState{"2", {"a", "b", "c"}, "3", "2", true, false, false}));
}

// One refused command: the button, the entry text and the exact box expected.
struct RejectedCase {
    const char* name;
    const char* button;
    std::string text;
    MessageBoxRequest box;
};

void PrintTo(const RejectedCase& c, std::ostream* out) {
    *out << c.button << " on " << testing::PrintToString(c.text) << " -> ";
    PrintTo(c.box, out);
}

const MessageBoxRequest kNothingToDo{"Nothing to do!", "tallamor", MB_OK | MB_ICONEXCLAMATION};
const MessageBoxRequest kWrongInformation{"Just input numbers if you want to generate words.",
                                          "Wrong Information", MB_OK | MB_ICONEXCLAMATION};

const MessageBoxRequest kTooManyDigits{"This number has too many digits to list its words.",
                                       "tallamor", MB_OK | MB_ICONEXCLAMATION};

class RejectsTest : public CommandsTest, public ::testing::WithParamInterface<RejectedCase> {};

// Each case starts from an earlier result so that "nothing changes" means something.
TEST_P(RejectsTest, ShowsItsBoxAndChangesNothing) {
    const RejectedCase& c = GetParam();
    Open();
    Run("IDC_WORDS", "23");
    SetEntry(c.text);
    // Taken after the refused text is in the entry, so the comparison also requires that text to
    // stay there for the user to correct.
    const DialogState before = State();

    Click(c.button);

    const MessageBoxRequest box = OnlyBox();
    EXPECT_EQ(box.text, c.box.text);
    EXPECT_EQ(box.caption, c.box.caption);
    EXPECT_EQ(box.type, c.box.type);
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Dashes alone count as no input, while a blank, a letter or a line break makes the input wrong
// for Words. The row with zeros has 15 letter digits, and 3^15 = 14348907 words is still within
// the count limit; it is the length of 65 digits that gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Commands, RejectsTest,
    ::testing::Values(RejectedCase{"WordsOnEmpty", "IDC_WORDS", "", kNothingToDo},
                      RejectedCase{"WordsOnOneDash", "IDC_WORDS", "-", kNothingToDo},
                      RejectedCase{"WordsOnTwoDashes", "IDC_WORDS", "--", kNothingToDo},
                      RejectedCase{"WordsOnBlank", "IDC_WORDS", "555 1234", kWrongInformation},
                      RejectedCase{"WordsOnLetter", "IDC_WORDS", "55a", kWrongInformation},
                      RejectedCase{"WordsOnLineBreak", "IDC_WORDS", "55\r\n12", kWrongInformation},
                      RejectedCase{"WordsWhenZerosMakeTheWordsTooLong", "IDC_WORDS",
                                   std::string(50, '0') + std::string(15, '2'), kTooManyDigits},
                      RejectedCase{"NumberOnEmpty", "IDC_TONUMBER", "", kNothingToDo}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandsTest, WordsOverTheListLimitNamesBothCountsAndChangesNothing) {
    Open();
    Run("IDC_WORDS", "23");
    SetEntry("2222222222222222");  // 16 letter digits: 3^16 words
    const DialogState before = State();

    Click("IDC_WORDS");

    const MessageBoxRequest box = OnlyBox();
    // 3^16 = 43046721 is the count asked for and 3^15 = 14348907 the most the list takes; the box
    // has to name both.
    EXPECT_NE(box.text.find("43046721"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("14348907"), std::string::npos) << box.text;
    EXPECT_EQ(box.caption, "tallamor");
    // Only the icon bits are compared, so the buttons are left open here.
    EXPECT_EQ(box.type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CommandsTest, WordsOnAHugeNumberRefusesInOneShortLine) {
    Open();
    // Far too many words to write the count out, so the box gives it as the power 3^100000. The
    // dash adds nothing to the exponent.
    SetEntry(std::string(100'000, '2') + "-");

    Click("IDC_WORDS");

    const MessageBoxRequest box = OnlyBox();
    EXPECT_NE(box.text.find("3^100000"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("14348907"), std::string::npos) << box.text;
    EXPECT_LT(box.text.size(), 120u) << "neither the number nor its count is quoted";
    EXPECT_TRUE(ListEntries().empty());
}

TEST_F(CommandsTest, WordsWithClearNumberEmptiesTheEntryAndKeepsThePermutedText) {
    // Two letter digits give 3 x 3 = 9 words. Emptying the entry must not empty the permuted
    // field, which still says what was listed.
    Open({.clearNumber = true});
    Run("IDC_WORDS", "23");
    const DialogState s = State();
    EXPECT_EQ(s.entry, "");
    EXPECT_EQ(s.permuted, "23");
    EXPECT_EQ(s.list.size(), 9u);
}

// The option boxes are read when Words runs, whether or not their own click
// did anything.
TEST_F(CommandsTest, WordsUsesOptionsToggledJustBefore) {
    Open({.upperCase = true, .clearNumber = false});
    SetEntry("2");
    Click("IDC_UPPERCASE");
    Click("IDC_CLEARNUMBER");
    Click("IDC_WORDS");
    // Lower-case words and an empty entry show that both toggles took effect over the options the
    // dialog was opened with.
    EXPECT_EQ(State(), (DialogState{"", {"a", "b", "c"}, "3", "2", true, false, true}));
}

// Out of memory: each check runs in a re-executed child whose address space
// is capped a little above what it uses, so the largest list allowed cannot
// be built there. The child's exit status is the check's result.
class WordsOutOfMemoryTest : public CommandsTest {
  protected:
    void SetUp() override {
        CommandsTest::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        // Skipping in SetUp keeps the test body, and so the child, from running at all.
        GTEST_SKIP() << "the address sanitizer needs more address space than any cap leaves";
#endif
        // This style starts the test program anew for the child and runs it up to the checked
        // statement, instead of going on in a fork of a process that may have other threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }

    // Words on 15 letter digits (the most allowed) with memory capped.
    void RunCappedWords() {
        rlim_t pages = 0;
        // The first field of statm is the size of the process's address space, counted in pages.
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        const rlim_t previous = limit.rlim_cur;
        // Leaves 128 MiB, 134217728 bytes, above the present size. The full list is 14348907 words
        // of 15 characters, over 215 million bytes for the characters alone, so it cannot fit.
        // Only the soft limit is lowered, which lets the process raise it again.
        limit.rlim_cur = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (128u << 20);
        setrlimit(RLIMIT_AS, &limit);
        Run("IDC_WORDS", "222222222222222");
        // Put back before returning, so what the child does next has its memory again.
        limit.rlim_cur = previous;
        setrlimit(RLIMIT_AS, &limit);
    }

    [[noreturn]] void ExitChild(int status) {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);  // TearDown does not run in the child
        // Ends the process at once, without destructors or exit handlers. The folder is removed
        // before this, with the overload that reports errors through ec instead of throwing.
        std::_Exit(status);
    }
};

// The exit status names the first check that failed: 1 for the message, 2 for the wait cursor, 3
// for the command run afterwards. Boxes and lists filled in the child are not seen by the parent,
// so the status is all that comes back.
TEST_F(WordsOutOfMemoryTest, SaysSoEndsTheWaitCursorAndTheDialogGoesOn) {
    EXPECT_EXIT(
        {
            Open();
            RunCappedWords();
            const bool told =
                ui.boxes.size() == 1 &&
                ui.boxes[0].text == "There is not enough memory to finish this command." &&
                (ui.boxes[0].type & MB_ICONMASK) == MB_ICONERROR;
            const bool cursorOff = QApplication::overrideCursor() == nullptr;
            Run("IDC_WORDS", "23");
            const bool goesOn = ListEntries().size() == 9 && Shown("IDC_TOTAL") == "9";
            ExitChild(!told ? 1 : !cursorOff ? 2 : !goesOn ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The list is emptied before generating, so after a failed generation the
// total and the permuted text describe the (empty) list, not the earlier one.
TEST_F(WordsOutOfMemoryTest, TotalAndPermutedDescribeWhatIsListed) {
    // The first run leaves nine words and the permuted text 23, so values left over from it would
    // differ from the "0" and the new number expected here.
    EXPECT_EXIT(
        {
            Open();
            Run("IDC_WORDS", "23");
            RunCappedWords();
            const bool consistent = ListEntries().empty() && Shown("IDC_TOTAL") == "0" &&
                                    Shown("IDC_PERMUTED") == "222222222222222";
            ExitChild(consistent ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// One run of the Number command: the text typed, the upper case option and the digits expected.
struct NumberCase {
    const char* name;
    std::string text;
    bool upperCase;
    std::string digits;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text) << (c.upperCase ? " upper case" : " lower case")
         << " -> " << testing::PrintToString(c.digits);
}

class NumberTest : public CommandsTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTest, ListsTheOneNumberAsTyped) {
    const NumberCase& c = GetParam();
    Open({.upperCase = c.upperCase});
    Run("IDC_TONUMBER", c.text);
    // The list holds exactly one entry, so the total is "1" even when that entry is empty; entry
    // and permuted field both keep the text as typed.
    EXPECT_EQ(State(), (DialogState{c.text, {c.digits}, "1", c.text, true, c.upperCase, false}));
    EXPECT_TRUE(ui.boxes.empty());
}

// Hello is H4 E3 L5 L5 O6, so 43556, whatever the case option. Here q and z have no key and yield
// an empty entry, not a refusal. A line break is dropped from the digits, where Words refuses the
// same text.
INSTANTIATE_TEST_SUITE_P(
    Number, NumberTest,
    ::testing::Values(NumberCase{"MixedCaseWord", "Hello", true, "43556"},
                      NumberCase{"UpperCaseOffSameDigits", "Hello", false, "43556"},
                      NumberCase{"LettersWithoutKeyGiveEmptyEntry", "qz", true, ""},
                      NumberCase{"LineBreakDropped", "55\r\n12", true, "5512"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(CommandsTest, NumberWithClearNumberEmptiesTheEntry) {
    Open({.clearNumber = true});
    Run("IDC_TONUMBER", "Hello");
    // The entry is emptied, yet the permuted field shows Hello, so the text has to be taken before
    // the field is cleared.
    EXPECT_EQ(State(), (DialogState{"", {"43556"}, "1", "Hello", true, true, true}));
}

}  // namespace
