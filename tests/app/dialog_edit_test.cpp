// The entry field: which edits raise the change notification (seen as a
// tone), line breaks, and Enter.

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include "dialog_fixture.h"

namespace {

struct EditCase {
    const char* name;
    std::string before;
    std::function<void(QPlainTextEdit*)> edit;
    std::string after;
    std::vector<std::string> tones;
};

void Keys(QPlainTextEdit* entry,
          std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    for (const auto& [key, modifiers] : keys) QTest::keyClick(entry, key, modifiers);
}

TEST_F(DialogTest, UserEditsRaiseTheChangeNotificationProgramTextDoesNot) {
    const EditCase cases[] = {
        {"typing", "", [](QPlainTextEdit* e) { QTest::keyClicks(e, "7"); }, "7", {"phone1.wav"}},
        {"Backspace",
         "12",
         [](QPlainTextEdit* e) {
             Keys(e, {{Qt::Key_Backspace, {}}});
         },
         "1",
         {"phone1.wav"}},
        {"Delete",
         "12",
         [](QPlainTextEdit* e) {
             Keys(e, {{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}});
         },
         "2",
         {"phone2.wav"}},
        {"cut",
         "34",
         [](QPlainTextEdit* e) {
             Keys(e, {{Qt::Key_Home, {}},
                      {Qt::Key_Right, Qt::ShiftModifier},
                      {Qt::Key_X, Qt::ControlModifier}});
         },
         "4",
         {"phone1.wav"}},
        {"paste",
         "1",
         [](QPlainTextEdit* e) {
             QGuiApplication::clipboard()->setText("9");
             Keys(e, {{Qt::Key_V, Qt::ControlModifier}});
         },
         "19",
         {"phone3.wav"}},
        {"program text", "12", [&](QPlainTextEdit*) { SetEntry("5"); }, "5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDialog();
        SetEntry(c.before);
        Entry()->setFocus();
        c.edit(Entry());
        EXPECT_EQ(EntryText(), c.after);
        EXPECT_EQ(sound.played, c.tones);
        sound.played.clear();
        CloseDialog();
    }
}

TEST_F(DialogTest, PastedLineBreaksReadBackAsCrLf) {
    for (const char* pasted : {"12\n34", "12\r\n34"}) {
        SCOPED_TRACE(pasted);
        OpenDialog();
        QGuiApplication::clipboard()->setText(pasted);
        Entry()->setFocus();
        QTest::keyClick(Entry(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(EntryText(), "12\r\n34");
        EXPECT_EQ(Entry()->toPlainText(), "12\n34");
        CloseDialog();
    }
}

TEST_F(DialogTest, TheEntryHoldsAtMost32767CharactersOfUserInput) {
    OpenDialog();
    SetEntry("11");
    Entry()->setFocus();
    QGuiApplication::clipboard()->setText(QString(60'000, '0'));
    QTest::keyClick(Entry(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(EntryText(), "11" + std::string(32'765, '0'));

    QTest::keyClicks(Entry(), "5");
    EXPECT_EQ(EntryText().size(), 32'767u) << "typing into a full entry adds nothing";

    // The long run of zeros still lists its one word.
    Click("IDC_WORDS");
    EXPECT_TRUE(ui.boxes.empty());
    ASSERT_EQ(ListEntries().size(), 1u);
    EXPECT_EQ(ListEntries()[0].size(), 32'767u);
}

TEST_F(DialogTest, EnterNeverInsertsALineBreak) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::ControlModifier},
    };
    OpenDialog();
    TypeInEntry("12");
    for (const auto& [key, modifiers] : keys) {
        QTest::keyClick(Entry(), key, modifiers);
        EXPECT_EQ(EntryText(), "12") << QKeySequence(key | modifiers).toString().toStdString();
    }
}

}  // namespace
