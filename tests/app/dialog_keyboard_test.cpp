// Keys on the main dialog: Enter, the Alt mnemonics, F1; clicks on controls
// that have no handler.

#include <functional>

#include "data_files.h"
#include "dialog_fixture.h"

namespace {

using Texts = std::vector<std::string>;
const Texts kWordsOf23 = {"AD", "AE", "AF", "BD", "BE", "BF", "CD", "CE", "CF"};

struct EnterCase {
    const char* focus;
    Texts list;                    // after Enter
    std::string entry;             // after Enter
    const char* before = nullptr;  // focused first, if any
};

TEST_F(DialogTest, EnterClicksTheFocusedPushButtonElseWords) {
    const EnterCase cases[] = {
        {"IDC_NUMBER", kWordsOf23, "23"},
        {"IDC_TONUMBER", {"23"}, "23"},
        {"IDC_KEY5", {}, "235"},
        {"IDC_TOUCHTONES", kWordsOf23, "23"},
        {"IDC_CLEARNUMBER", kWordsOf23, "23"},
        {"IDC_RESULTS", kWordsOf23, "23"},
        {"IDC_NUMBER", kWordsOf23, "23", "IDC_TONUMBER"},  // Words is the default again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        OpenDialog();
        SetEntry("23");
        if (c.before) Control(c.before)->setFocus();
        QWidget* focus = Control(c.focus);
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(ListEntries(), c.list);
        EXPECT_EQ(EntryText(), c.entry);
        // Enter is never an option box's own key.
        EXPECT_TRUE(Button("IDC_TOUCHTONES")->isChecked());
        EXPECT_FALSE(Button("IDC_CLEARNUMBER")->isChecked());
        CloseDialog();
    }
}

struct MnemonicCase {
    Qt::Key key;
    std::function<void()> expectClicked;
};

TEST_F(DialogTest, AltMnemonicsClickTheirControls) {
    const MnemonicCase cases[] = {
        {Qt::Key_W, [&] { EXPECT_EQ(ListEntries(), kWordsOf23); }},
        {Qt::Key_N, [&] { EXPECT_EQ(ListEntries(), Texts{"23"}); }},
        {Qt::Key_C, [&] { EXPECT_EQ(EntryText(), ""); }},
        {Qt::Key_S,
         [&] {
             ASSERT_EQ(ui.boxes.size(), 1u);
             EXPECT_EQ(ui.boxes[0].text, "Nothing to save!");
         }},
        {Qt::Key_A,
         [&] {
             ASSERT_EQ(ui.boxes.size(), 1u);
             EXPECT_EQ(ui.boxes[0].type & MB_ICONMASK, MB_ICONINFORMATION);
         }},
        {Qt::Key_X,
         [&] {
             QApplication::processEvents();
             EXPECT_FALSE(Window()->isVisible());
         }},
        {Qt::Key_T, [&] { EXPECT_FALSE(Button("IDC_TOUCHTONES")->isChecked()); }},
        {Qt::Key_U,
         [&] {
             EXPECT_FALSE(Button("IDC_UPPERCASE")->isChecked());
             EXPECT_EQ(dlg->m_bUpperCase, 0);  // its handler ran
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        OpenDialog();
        ui.boxes.clear();
        SetEntry("23");
        ASSERT_EQ(QApplication::focusWidget(), Entry());
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        c.expectClicked();
        CloseDialog();
    }
}

TEST_F(DialogTest, OptionBoxesWithoutHandlersOnlyToggle) {
    OpenDialog();
    Click("IDC_TOUCHTONES");
    Click("IDC_CLEARNUMBER");
    EXPECT_FALSE(Button("IDC_TOUCHTONES")->isChecked());
    EXPECT_TRUE(Button("IDC_CLEARNUMBER")->isChecked());
    // The fields follow at the next exchange in, not at the click.
    EXPECT_EQ(dlg->m_bTouchTones, 1);
    EXPECT_EQ(dlg->m_bClearNumber, 0);
    EXPECT_TRUE(ui.boxes.empty());

    TypeInEntry("5");  // the change handler exchanges in first: no tone
    EXPECT_EQ(dlg->m_bTouchTones, 0);
    EXPECT_EQ(dlg->m_bClearNumber, 1);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(DialogTest, SelectingAListEntryChangesNothingElse) {
    OpenDialog();
    TypeInEntry("23");
    QTest::keyClick(Entry(), Qt::Key_Return);
    const auto played = sound.played;
    const QModelIndex row = List()->model()->index(3, 0);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(row).center());
    EXPECT_EQ(List()->currentIndex().row(), 3);
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(List()->currentIndex().row(), 4);

    EXPECT_EQ(ListEntries(), kWordsOf23);
    EXPECT_EQ(ViewRows(), 9);
    EXPECT_EQ(EntryText(), "23");
    EXPECT_EQ(Shown("IDC_TOTAL"), "9");
    EXPECT_EQ(Shown("IDC_PERMUTED"), "23");
    EXPECT_EQ(sound.played, played);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DialogTest, F1WithoutHelpSaysSo) {
    if (!FindDataFile("tallamor.html").empty()) GTEST_SKIP() << "a help page is installed";
    AfxGetApp()->m_helpFilePath.clear();
    OpenDialog();
    QTest::keyClick(Entry(), Qt::Key_F1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(ui.boxes[0].text).contains("help", Qt::CaseInsensitive))
        << ui.boxes[0].text;
    EXPECT_TRUE(ui.opened.empty());
}

TEST_F(DialogTest, F1OpensTheHelpPage) {
    const auto page = Folder() / "tallamor.html";
    std::ofstream(page) << "<html></html>";
    AfxGetApp()->m_helpFilePath = page;
    OpenDialog();
    QTest::keyClick(Entry(), Qt::Key_F1);
    EXPECT_EQ(ui.opened, Texts{page.string()});
    EXPECT_TRUE(ui.boxes.empty());

    // A viewer that fails is reported.
    ui.openSucceeds = false;
    QTest::keyClick(Entry(), Qt::Key_F1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(page.string()), std::string::npos) << ui.boxes[0].text;
}

}  // namespace
