// The names a screen reader gives a template's controls: a name the template
// gives, the control's own text, or the label before it on its line.

#include "control_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr DWORD kFrame = WS_CHILD | BS_GROUPBOX;
constexpr auto B = ControlKind::Button;
constexpr auto S = ControlKind::Static;
constexpr auto E = ControlKind::Edit;

DialogTemplate Template(std::span<const ControlTemplate> controls,
                        std::span<const AccessibleName> names = {}) {
    return {1, "Test", 200, 100, 0, 0, "Sans", 8, controls, names};
}

TEST(TextWithoutMnemonic, DropsMarksAndExtraBlanks) {
    const std::pair<std::string, std::string> cases[] = {
        {"&Words", "Words"},
        {"E&xit", "Exit"},
        {"Fish && Chips", "Fish & Chips"},
        {"  2 abc", "2 abc"},
        {"a \t b\r\nc", "a b c"},
        {"end&", "end"},
        {"", ""},
        {"&&&x", "&x"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(TextWithoutMnemonic(text), plain) << testing::PrintToString(text);
    }
}

// A value field with its label on the left, one on the next line, an entry
// field after a value field, and frames around everything.
constexpr std::array<ControlTemplate, 9> kControls = {{
    {-1, "", B, "", 0, 0, 200, 100, kFrame, 0},          // 0 untitled frame
    {-1, "", S, "&Total:", 10, 10, 40, 10, 0, 0},        // 1 label
    {-1, "", B, "", 45, 5, 100, 50, kFrame, 0},          // 2 frame in between
    {10, "IDC_TOTAL", S, "", 60, 10, 30, 10, 0, 0},      // 3 value field
    {11, "IDC_ENTRY", E, "", 100, 8, 40, 14, 0, 0},      // 4 after the value field
    {12, "IDC_BELOW", S, "", 60, 30, 30, 10, 0, 0},      // 5 nothing on its line
    {13, "IDC_KEY", B, "--", 10, 50, 20, 20, 0, 0},      // 6 given a name
    {14, "IDC_OK", B, "O&K", 40, 50, 20, 20, 0, 0},      // 7 own text
    {-1, "", B, "&Options", 0, 80, 200, 20, kFrame, 0},  // 8 titled frame
}};
constexpr std::array<AccessibleName, 2> kGiven = {{{13, "Dash"}, {99, "Nobody"}}};

TEST(ControlNames, GivenNameThenOwnTextThenTheLabelBeforeItOnItsLine) {
    const auto names = ControlNames(Template(kControls, kGiven));
    ASSERT_EQ(names.size(), kControls.size());
    const ControlName expected[] = {
        {"", -1}, {"Total:", -1}, {"", -1},   {"Total:", 1},   {"", -1},
        {"", -1}, {"Dash", -1},   {"OK", -1}, {"Options", -1},
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i));
        EXPECT_EQ(names[i].name, expected[i].name);
        EXPECT_EQ(names[i].label, expected[i].label);
    }
}

TEST(ControlNames, ALabelNamesOnlyTheNearestControlToItsRight) {
    // The label, then a button, then a field: the button stands between.
    const std::array<ControlTemplate, 3> controls = {{
        {-1, "", S, "Label:", 0, 0, 30, 10, 0, 0},
        {1, "IDC_BUTTON", B, "Go", 35, 0, 20, 10, 0, 0},
        {2, "IDC_FIELD", S, "", 60, 2, 20, 10, 0, 0},
    }};
    const auto names = ControlNames(Template(controls));
    EXPECT_EQ(names[2].name, "");
    EXPECT_EQ(names[2].label, -1);
}

}  // namespace
