// The keypad buttons and the touch tones: the tone follows the entry field's
// last character after every change, whether a key or the keyboard made it.

#include <QTextCursor>
#include <cctype>

#include "commands_fixture.h"

namespace {

using Tones = std::vector<std::string>;

struct KeyCase {
    const char* button;
    std::string before;
    std::string after;
    Tones tones;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.button << " on " << testing::PrintToString(c.before) << " -> "
         << testing::PrintToString(c.after) << ", tones " << testing::PrintToString(c.tones);
}

class KeypadTest : public CommandsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeypadTest, ButtonEditsTheEntryAndPlaysTheLastDigitsTone) {
    const KeyCase& c = GetParam();
    Open();
    Run(c.button, c.before);
    EXPECT_EQ(EntryText(), c.after);
    EXPECT_EQ(sound.played, c.tones);
    EXPECT_TRUE(ui.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeypadTest,
                         ::testing::Values(KeyCase{"IDC_KEY1", "55", "551", {"phone1.wav"}},
                                           KeyCase{"IDC_KEY4", "55", "554", {"phone1.wav"}},
                                           KeyCase{"IDC_KEY7", "55", "557", {"phone1.wav"}},
                                           KeyCase{"IDC_KEY2", "55", "552", {"phone2.wav"}},
                                           KeyCase{"IDC_KEY5", "55", "555", {"phone2.wav"}},
                                           KeyCase{"IDC_KEY8", "55", "558", {"phone2.wav"}},
                                           KeyCase{"IDC_KEY0", "55", "550", {"phone2.wav"}},
                                           KeyCase{"IDC_KEY3", "55", "553", {"phone3.wav"}},
                                           KeyCase{"IDC_KEY6", "55", "556", {"phone3.wav"}},
                                           KeyCase{"IDC_KEY9", "55", "559", {"phone3.wav"}},
                                           KeyCase{"IDC_KEY2", "call", "call2", {"phone2.wav"}},
                                           KeyCase{"IDC_DASH", "55", "55-", {}},
                                           KeyCase{"IDC_DEL", "551", "55", {}},
                                           KeyCase{"IDC_DEL", "", "", {}},
                                           // Del takes a whole character, never half of one
                                           KeyCase{"IDC_DEL", "caf\xC3\xA9", "caf", {}}),
                         [](const auto& row) {
                             std::string before;
                             for (char c : row.param.before)
                                 if (std::isalnum(static_cast<unsigned char>(c))) before += c;
                             return std::string(row.param.button + 4) + "After" +
                                    (row.param.before.empty() ? std::string("Empty") : before);
                         });

TEST_F(CommandsTest, KeysStillAppendWithTouchTonesOff) {
    Open({.touchTones = false});
    SetEntry("5");
    for (const char* key : {"IDC_KEY1", "IDC_KEY0", "IDC_KEY9", "IDC_DASH"}) Click(key);
    EXPECT_EQ(EntryText(), "5109-");
    EXPECT_TRUE(sound.played.empty());
}

// The Touch Tones box has no click handler of its own: the next digit key
// reads it.
TEST_F(CommandsTest, TouchTonesToggleTakesEffectAtTheNextDigitKey) {
    Open();
    Click("IDC_TOUCHTONES");
    Click("IDC_KEY5");
    EXPECT_TRUE(sound.played.empty());
    Click("IDC_TOUCHTONES");
    Click("IDC_KEY3");
    EXPECT_EQ(EntryText(), "53");
    EXPECT_EQ(sound.played, Tones{"phone3.wav"});
}

struct TypingCase {
    const char* name;
    std::string before;
    int cursor;     // -1: at the end
    QString typed;  // "\b" is Backspace
    std::string after;
    Tones tones;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << (c.typed == "\b" ? std::string("Backspace")
                             : testing::PrintToString(c.typed.toStdString()))
         << " at " << (c.cursor < 0 ? std::string("the end") : std::to_string(c.cursor)) << " of "
         << testing::PrintToString(c.before) << " -> " << testing::PrintToString(c.after)
         << ", tones " << testing::PrintToString(c.tones);
}

class TypingTest : public CommandsTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, EveryEditPlaysTheToneOfTheLastCharacter) {
    const TypingCase& c = GetParam();
    Open();
    SetEntry(c.before);
    Entry()->setFocus();
    if (c.cursor >= 0) {
        QTextCursor cursor = Entry()->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c.cursor);
        Entry()->setTextCursor(cursor);
    }
    if (c.typed == "\b") {
        QTest::keyClick(Entry(), Qt::Key_Backspace);
    } else {
        QTest::keyClicks(Entry(), c.typed);
    }
    EXPECT_EQ(EntryText(), c.after);
    EXPECT_EQ(sound.played, c.tones);
}

INSTANTIATE_TEST_SUITE_P(
    Typing, TypingTest,
    ::testing::Values(TypingCase{"DigitAtEnd", "55", -1, "7", "557", {"phone1.wav"}},
                      TypingCase{"LetterAtEnd", "55", -1, "a", "55a", {}},
                      TypingCase{"DigitInFront", "5-12", 0, "9", "95-12", {"phone2.wav"}},
                      TypingCase{"LetterInMiddle", "551", 1, "a", "5a51", {"phone1.wav"}},
                      TypingCase{"BackspaceToDigit", "551", -1, "\b", "55", {"phone2.wav"}},
                      TypingCase{"BackspaceToDash", "55-1", -1, "\b", "55-", {}},
                      TypingCase{"BackspaceToEmpty", "5", -1, "\b", "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
