// The dictionary words in the result list: which characters are marked, which
// entries stand out, F3 and Shift+F3 through them, and what stays the same.
// The small scowl fixture, compiled as the installed word file is, stands in
// for it.

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <fstream>
#include <sstream>

#include "dialog_fixture.h"
#include "fixture_word_file.h"
#include "temp_folder.h"

namespace {

class DialogWordsTest : public DialogTest {
  protected:
    void OpenWithWords(const std::filesystem::path& wordFile = FixtureWordFile()) {
        OpenDialog();
        dlg->m_listWords.SetWordFile(wordFile);
    }
    void Words(const std::string& number) {
        SetEntry(number);
        Click("IDC_WORDS");
    }
    // The selected entry, or "" for none.
    std::string Selected() const {
        const int index = dlg->m_lstResults.GetCurSel();
        return index < 0 ? "" : std::string(dlg->m_lstResults.GetTextView(index));
    }
    void Press(QWidget* focus, Qt::KeyboardModifiers modifiers = {}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F3, modifiers);
    }
};

TEST_F(DialogWordsTest, EntriesMarkTheirWordsAndWhollySpelledOnesStandOut) {
    struct Case {
        std::string entry;
        std::vector<std::pair<std::size_t, std::size_t>> bold;
        bool standsOut;
        std::string description;
    };
    const Case cases[] = {
        {"CALL-ME", {{0, 4}, {5, 2}}, true, "Words: CALL, ME"},
        {"call-me", {{0, 4}, {5, 2}}, true, "Words: CALL, ME"},
        {"CALL-MF", {{0, 4}}, false, "Words: CALL"},     // a word of three or more stands alone
        {"BALK-ME", {}, false, ""},                      // two letters alone are not marked
        {"FLOW-ERS", {{0, 8}}, true, "Words: FLOWERS"},  // a dash does not split a word
        {"1T00A-", {}, false, ""},
        {"2255-63", {}, false, ""},
    };
    OpenWithWords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const EntryMarks marks = dlg->m_listWords.Marks(c.entry);
        EXPECT_EQ(marks.bold, c.bold);
        EXPECT_EQ(marks.standsOut, c.standsOut);
        EXPECT_EQ(marks.description, c.description);
    }
}

TEST_F(DialogWordsTest, TheListsRowsDescribeTheirWords) {
    OpenWithWords();
    Words("2255-63");
    const int index = dlg->m_lstResults.FindStringExact(-1, "CALL-ME");
    ASSERT_GE(index, 0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* row = list->child(index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name), "CALL-ME");
    EXPECT_EQ(row->text(QAccessible::Description), "Words: CALL, ME");
}

TEST_F(DialogWordsTest, F3AndShiftF3WalkTheWhollySpelledEntriesFromAnywhere) {
    OpenWithWords();
    Words("2255-63");
    ASSERT_EQ(ListEntries().size(), 729u);

    // The focus in the entry field, on a button, in the list: F3 works alike.
    QWidget* places[] = {Entry(), Button("IDC_WORDS"), List(), Entry()};
    const char* forward[] = {"BALL-ME", "BALL-OF", "CALL-ME", "CALL-OF"};
    for (std::size_t i = 0; i < std::size(forward); ++i) {
        Press(places[i]);
        EXPECT_EQ(Selected(), forward[i]);
    }
    Press(Entry());  // past the last: a beep, and the selection stays
    EXPECT_EQ(Selected(), "CALL-OF");
    EXPECT_EQ(ui.beeps, 1);

    for (const char* expected : {"CALL-ME", "BALL-OF", "BALL-ME"}) {
        Press(List(), Qt::ShiftModifier);
        EXPECT_EQ(Selected(), expected);
    }
    Press(List(), Qt::ShiftModifier);  // before the first
    EXPECT_EQ(Selected(), "BALL-ME");
    EXPECT_EQ(ui.beeps, 2);

    // From an entry that is no word, on to the next one after it.
    dlg->m_lstResults.SetCurSel(dlg->m_lstResults.FindStringExact(-1, "BALL-MF"));
    Press(Entry());
    EXPECT_EQ(Selected(), "BALL-OF");
    EXPECT_TRUE(ui.boxes.empty());
}

// A North American number's 1 and area code stay digits in a spelling: its
// entries stand out by the seven characters after them, and F3 steps through
// every spelling of the area code with each spelled rest.
TEST_F(DialogWordsTest, NorthAmericanEntriesStandOutByTheirLastSevenLetters) {
    OpenWithWords();
    Words("1-800-356-9377");
    ASSERT_EQ(ListEntries().size(), 6561u);

    const EntryMarks marks = dlg->m_listWords.Marks("1T00FLOWE-RS");
    EXPECT_TRUE(marks.standsOut);
    EXPECT_EQ(marks.bold, (std::vector<std::pair<std::size_t, std::size_t>>{{4, 8}}));
    EXPECT_EQ(marks.description, "Words: FLOWERS");
    EXPECT_FALSE(dlg->m_listWords.Marks("1T00FLOWE-RP").standsOut);

    const char* forward[] = {"1T00FLOWE-RS", "1U00FLOWE-RS", "1V00FLOWE-RS"};
    for (const char* expected : forward) {
        Press(Entry());
        EXPECT_EQ(Selected(), expected);
    }
    Press(Entry());  // past the last
    EXPECT_EQ(Selected(), "1V00FLOWE-RS");
    EXPECT_EQ(ui.beeps, 1);
    for (const char* expected : {"1U00FLOWE-RS", "1T00FLOWE-RS"}) {
        Press(List(), Qt::ShiftModifier);
        EXPECT_EQ(Selected(), expected);
    }
    // From an entry that is no word, on to the next one after it.
    dlg->m_lstResults.SetCurSel(dlg->m_lstResults.FindStringExact(-1, "1U00DJMWD-PP"));
    Press(Entry());
    EXPECT_EQ(Selected(), "1U00FLOWE-RS");

    // Ten digits: the area code is letters too, and stays out of the words.
    Words("800-356-9377");
    dlg->m_lstResults.SetCurSel(-1);
    Press(Entry());
    EXPECT_EQ(Selected(), "T00FLOW-ERS");
    EXPECT_TRUE(dlg->m_listWords.Marks("V00FLOW-ERS").standsOut);
    // Seven digits: words may cover every one, as before.
    Words("2255-63");
    dlg->m_lstResults.SetCurSel(-1);
    Press(Entry());
    EXPECT_EQ(Selected(), "BALL-ME");
}

TEST_F(DialogWordsTest, F3OnAnEmptyListOrWithoutADictionaryOnlyBeeps) {
    const tallamor::testing_support::TempFolder noWords;
    OpenWithWords(noWords.Path() / "words.bin");
    Press(Entry());  // empty list
    EXPECT_EQ(ui.beeps, 1);

    Words("2255-63");
    Press(Entry());
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_TRUE(ui.boxes.empty());
    const EntryMarks marks = dlg->m_listWords.Marks("CALL-ME");
    EXPECT_TRUE(marks.bold.empty());
    EXPECT_FALSE(marks.standsOut);
}

TEST_F(DialogWordsTest, F3FindsNothingInAListThatWordsDidNotMake) {
    OpenWithWords();
    // Number on a long word lists its digits: F3 answers at once with a beep
    // (a search through the covers of those digits froze the dialog).
    std::string word;
    for (int i = 0; i < 493; ++i) word += "lo";
    SetEntry(word + "pgpgpgmpappgamw");
    Click("IDC_TONUMBER");
    ASSERT_EQ(ListEntries().size(), 1u);
    Press(Entry());
    EXPECT_EQ(ui.beeps, 1);

    Words("2255-63");
    Click("IDC_CLEAR");
    Press(Entry());
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(Selected(), "");
}

TEST_F(DialogWordsTest, SavedBytesAreTheSameWithAndWithoutADictionary) {
    const tallamor::testing_support::TempFolder noWords;
    std::string saved[2];
    for (int withWords = 0; withWords < 2; ++withWords) {
        OpenWithWords(withWords ? FixtureWordFile() : noWords.Path() / "words.bin");
        Words("2255-63");
        Press(Entry());  // a selection and marks drawn must not matter
        const std::filesystem::path path =
            Folder() / ("saved" + std::to_string(withWords) + ".txt");
        ui.saveAnswers.push_back(path.string());
        Click("IDC_SAVE");
        saved[withWords] = ReadFile(path);
        CloseDialog();
    }
    EXPECT_EQ(saved[0], saved[1]);
    EXPECT_NE(saved[0].find("\r\nCALL-ME\r\n"), std::string::npos);
}

TEST_F(DialogWordsTest, CtrlCInTheListCopiesTheSelectedEntry) {
    OpenWithWords();
    Words("2255-63");
    Press(Entry());
    QGuiApplication::clipboard()->clear();
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "BALL-ME");
}

}  // namespace
