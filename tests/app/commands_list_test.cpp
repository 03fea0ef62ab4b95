// Clear, the Upper Case Results toggle and About.

#include <algorithm>
#include <cctype>

#include "commands_fixture.h"

namespace {

// Works on its own copy, so the caller's list stays as it was. The character goes in as unsigned
// char because toupper and tolower are undefined for negative values; digits and dashes come back
// unchanged.
std::vector<std::string> Recased(std::vector<std::string> list, bool upper) {
    for (std::string& entry : list) {
        std::transform(entry.begin(), entry.end(), entry.begin(), [upper](unsigned char c) {
            return static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
        });
    }
    return list;
}

TEST_F(CommandsTest, ClearEmptiesEntryListTotalAndPermuted) {
    Open();
    Run("IDC_WORDS", "555-1234");
    // Differs from the permuted text 555-1234, so Clear has two separate fields to empty.
    SetEntry("99");
    Click("IDC_CLEAR");
    // The total goes back to "0", not to an empty field, while the three option boxes keep their
    // default states.
    EXPECT_EQ(State(), (DialogState{"", {}, "0", "", true, true, false}));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(sound.played.empty());
}

// One row of the Clear test: the box to toggle, the buttons clicked before Clear, and whether the
// toggle is still there afterwards.
struct FreshnessCase {
    const char* name;
    const char* option;
    std::vector<const char*> between;  // buttons clicked after the toggle, before Clear
    bool keepsNewState;
};

void PrintTo(const FreshnessCase& c, std::ostream* out) {
    *out << c.option << " toggled";
    for (const char* button : c.between) *out << ", " << button;
    *out << ", then Clear: " << (c.keepsNewState ? "keeps" : "undoes") << " the toggle";
}

class ClearOptionTest : public CommandsTest, public ::testing::WithParamInterface<FreshnessCase> {};

// Clear writes the options out without reading them first: a toggle survives
// only if some handler read the boxes since.
TEST_P(ClearOptionTest, OptionToggledBeforeClearKeepsStateOnlyIfItWasRead) {
    const FreshnessCase& c = GetParam();
    Open();
    SetEntry("5");
    // Read from the screen rather than assumed, so the check holds whichever way the option
    // starts.
    const bool old = Checked(c.option);
    Click(c.option);
    for (const char* button : c.between) Click(button);
    Click("IDC_CLEAR");
    // Clear leaves the box either at the toggled state or back at the one it had when the dialog
    // opened.
    EXPECT_EQ(Checked(c.option), c.keepsNewState ? !old : old);
}

// A digit key reads the boxes, so a toggle before it survives; Del and Dash do not, so Clear
// undoes it. Upper case needs no second button, since its own click is enough.
INSTANTIATE_TEST_SUITE_P(
    Clear, ClearOptionTest,
    ::testing::Values(FreshnessCase{"TouchTonesAlone", "IDC_TOUCHTONES", {}, false},
                      FreshnessCase{"TouchTonesThenDel", "IDC_TOUCHTONES", {"IDC_DEL"}, false},
                      FreshnessCase{"TouchTonesThenDash", "IDC_TOUCHTONES", {"IDC_DASH"}, false},
                      FreshnessCase{"TouchTonesThenDigit", "IDC_TOUCHTONES", {"IDC_KEY2"}, true},
                      FreshnessCase{"UpperCaseAlone", "IDC_UPPERCASE", {}, true},
                      FreshnessCase{"ClearNumberAlone", "IDC_CLEARNUMBER", {}, false},
                      FreshnessCase{"ClearNumberThenDel", "IDC_CLEARNUMBER", {"IDC_DEL"}, false},
                      FreshnessCase{"ClearNumberThenDigit", "IDC_CLEARNUMBER", {"IDC_KEY2"}, true}),
    [](const auto& row) { return std::string(row.param.name); });

class UpperCaseToggleTest : public CommandsTest, public ::testing::WithParamInterface<bool> {};

// Every entry is re-cased where it stands; nothing else moves.
TEST_P(UpperCaseToggleTest, RecasesEveryEntryInPlace) {
    const bool startUpper = GetParam();
    Open({.upperCase = startUpper});
    Run("IDC_WORDS", "555-1234");
    const DialogState before = State();

    Click("IDC_UPPERCASE");

    DialogState expected = before;
    // Built from the list before the click, so order and count are checked as well: JJJ-1ADG has
    // to become jjj-1adg in the same row.
    expected.list = Recased(before.list, !startUpper);
    expected.upperCase = !startUpper;
    EXPECT_EQ(State(), expected);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Bool() runs both directions, from upper to lower case and back.
INSTANTIATE_TEST_SUITE_P(UpperCase, UpperCaseToggleTest, ::testing::Bool(), [](const auto& row) {
    return std::string(row.param ? "FromUpper" : "FromLower");
});

TEST_F(CommandsTest, UpperCaseToggleLeavesOtherListsAndEmptyListAlone) {
    Open();
    DialogState expected = State();
    Click("IDC_UPPERCASE");
    // Upper case is on by default, so the first click turns it off; with an empty list the box is
    // the one thing that changes.
    expected.upperCase = false;
    EXPECT_EQ(State(), expected);

    Run("IDC_TONUMBER", "1-800-Hello");
    // Taken again after the Number command, whose list holds digits that have no case; the second
    // click turns the box back on.
    expected = State();
    Click("IDC_UPPERCASE");
    expected.upperCase = true;
    EXPECT_EQ(State(), expected);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CommandsTest, AboutShowsEightContactLinesAndChangesNothing) {
    Open();
    Run("IDC_WORDS", "23");
    // Makes the entry differ from the permuted text 23, so a change to either field would show.
    SetEntry("4");
    const DialogState before = State();

    Click("IDC_ABOUT");

    const MessageBoxRequest box = OnlyBox();
    EXPECT_EQ(box.caption, "Tallamor");
    EXPECT_EQ(box.type, MB_OK | MB_ICONINFORMATION);
    // Every line ends in CR LF; no stray CR or LF elsewhere.
    std::vector<std::string> lines;
    // A view into box, which therefore has to stay alive for the whole loop.
    std::string_view rest = box.text;
    // Each pass cuts off the text before the next CR LF and then drops the pair. For "a", CR LF,
    // CR LF, "b" the lines are "a" and an empty one, and "b" stays in rest, which the check after
    // the loop would report.
    for (std::size_t end; (end = rest.find("\r\n")) != std::string_view::npos;
         rest.remove_prefix(end + 2)) {
        lines.emplace_back(rest.substr(0, end));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
    }
    EXPECT_EQ(rest, "") << "text must end with CR LF";
    ASSERT_EQ(lines.size(), 8u) << box.text;
    EXPECT_EQ(lines[0], "Orlenby");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines two and six, counted from one, are the blank separators; the others must hold
        // text.
        EXPECT_EQ(lines[i].empty(), i == 1 || i == 5) << "line " << i + 1 << ": " << lines[i];
    }
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(sound.played.empty());
}

}  // namespace
