// The main dialog as it opens: its controls, tab order, window and start state.

#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "app_icon.h"
#include "dialog_fixture.h"
#include "resource_ids.h"

namespace {

enum class Look { Edit, Key, Push, DefaultPush, Option, Frame, Label, List };

struct ExpectedControl {
    int id;
    Look look;
    const char* text;
};

// In creation order, which is also the tab order of the tab stops.
const ExpectedControl kExpected[] = {
    {IDC_NUMBER, Look::Edit, ""},
    {IDC_KEY1, Look::Key, "1"},
    {IDC_KEY2, Look::Key, "  2 abc"},
    {IDC_KEY3, Look::Key, " 3 def"},
    {IDC_KEY4, Look::Key, " 4 ghi"},
    {IDC_KEY5, Look::Key, " 5 jkl"},
    {IDC_KEY6, Look::Key, "  6 mno"},
    {IDC_KEY7, Look::Key, " 7 prs"},
    {IDC_KEY8, Look::Key, " 8 tuv"},
    {IDC_KEY9, Look::Key, "  9 wxy"},
    {IDC_DASH, Look::Push, "--"},
    {IDC_KEY0, Look::Push, "0"},
    {IDC_DEL, Look::Push, "Del"},
    {IDC_WORDS, Look::DefaultPush, "&Words"},
    {IDC_TONUMBER, Look::Push, "&Number"},
    {IDC_CLEAR, Look::Push, "&Clear"},
    {IDC_SAVE, Look::Push, "&Save"},
    {IDC_ABOUT, Look::Push, "&About"},
    {IDC_EXIT, Look::Push, "E&xit"},
    {IDC_TOUCHTONES, Look::Option, "&Touch Tones"},
    {IDC_UPPERCASE, Look::Option, "&Upper Case Results"},
    {IDC_CLEARNUMBER, Look::Option, "Clear Number After Generate"},
    {IDC_RESULTS, Look::List, ""},
    {-1, Look::Label, "Total Permutations:"},
    {-1, Look::Frame, ""},
    {-1, Look::Frame, ""},
    {-1, Look::Frame, ""},
    {-1, Look::Frame, "Options"},
    {-1, Look::Label, "Permuted Number/Word:"},
    {IDC_PERMUTED, Look::Label, ""},
    {IDC_TOTAL, Look::Label, ""},
};

bool IsTabStop(Look look) {
    return look != Look::Frame && look != Look::Label;
}

// Whether the widget is the kind of control the look names.
bool HasLook(const QWidget* w, Look look) {
    const auto* button = qobject_cast<const QPushButton*>(w);
    switch (look) {
        case Look::Edit:
            return qobject_cast<const QPlainTextEdit*>(w) != nullptr;
        case Look::Key:
        case Look::Push:
            return button && !button->isCheckable() && !button->isDefault();
        case Look::DefaultPush:
            return button && button->isDefault();
        case Look::Option:
            return button && button->isCheckable();
        case Look::Frame:
            return qobject_cast<const QGroupBox*>(w) != nullptr;
        case Look::Label:
            return qobject_cast<const QLabel*>(w) != nullptr;
        case Look::List:
            return qobject_cast<const QAbstractItemView*>(w) != nullptr;
    }
    return false;
}

// What a control without an id shows: a label's text or a frame's title.
std::pair<bool, std::string> ShownWithoutId(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return {true, label->text().toStdString()};
    if (const auto* box = qobject_cast<const QGroupBox*>(w))
        return {false, box->title().toStdString()};
    return {false, "?"};
}

TEST_F(DialogTest, TemplateHoldsTheControlsInOrder) {
    OpenDialog();
    const auto controls = dlg->Template().controls;
    ASSERT_EQ(controls.size(), std::size(kExpected));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ExpectedControl& e = kExpected[i];
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + e.text + "\"");
        EXPECT_EQ(controls[i].id, e.id);
        EXPECT_EQ(controls[i].text, e.text);
        EXPECT_EQ((controls[i].style & WS_TABSTOP) != 0, IsTabStop(e.look));
        const ControlKind kind = e.look == Look::Edit    ? ControlKind::Edit
                                 : e.look == Look::List  ? ControlKind::ListBox
                                 : e.look == Look::Label ? ControlKind::Static
                                                         : ControlKind::Button;
        EXPECT_EQ(controls[i].kind, kind);
    }
}

TEST_F(DialogTest, WindowHasOneWidgetPerControl) {
    OpenDialog();
    std::multiset<std::pair<bool, std::string>> expectedWithoutId;
    for (const ExpectedControl& e : kExpected) {
        SCOPED_TRACE(std::string("\"") + e.text + "\"");
        if (e.id == -1) {
            expectedWithoutId.insert({e.look == Look::Label, e.text});
            continue;
        }
        CWnd* item = dlg->GetDlgItem(e.id);
        ASSERT_NE(item, nullptr);
        QWidget* w = item->GetSafeHwnd();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(item->GetDlgCtrlID(), e.id);
        EXPECT_TRUE(HasLook(w, e.look));
        EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, IsTabStop(e.look));
        if (e.id != IDC_TOTAL) {  // the total shows "0"
            EXPECT_EQ(item->GetWindowText(), e.text);
        }
        if (e.look == Look::Key) {
            // The key shows its digit above its letters.
            EXPECT_EQ(static_cast<QPushButton*>(w)->text().simplified(),
                      QString(e.text).simplified());
        }
    }
    std::multiset<std::pair<bool, std::string>> shownWithoutId;
    const auto children = Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.size(), static_cast<qsizetype>(std::size(kExpected)));
    for (QWidget* w : children) {
        if (w->objectName().isEmpty()) shownWithoutId.insert(ShownWithoutId(w));
    }
    EXPECT_EQ(shownWithoutId, expectedWithoutId);
}

TEST_F(DialogTest, TabVisitsTheTabStopsInTemplateOrder) {
    OpenDialog();
    std::vector<std::string> expected;
    for (const ExpectedControl& e : kExpected) {
        if (IsTabStop(e.look)) {
            expected.push_back(dlg->GetDlgItem(e.id)->GetSafeHwnd()->objectName().toStdString());
        }
    }
    ASSERT_EQ(QApplication::focusWidget(), Entry());
    std::vector<std::string> visited;
    do {
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != Entry() && visited.size() <= expected.size());
    EXPECT_EQ(visited, expected);

    QTest::keyClick(Entry(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), List());
}

TEST_F(DialogTest, MnemonicsAreUnique) {
    OpenDialog();
    std::multiset<char> letters;
    for (const ControlTemplate& c : dlg->Template().controls) {
        const auto amp = c.text.find('&');
        if (amp != std::string_view::npos && amp + 1 < c.text.size()) {
            letters.insert(
                static_cast<char>(std::tolower(static_cast<unsigned char>(c.text[amp + 1]))));
        }
    }
    EXPECT_EQ(letters, (std::multiset<char>{'a', 'c', 'n', 's', 't', 'u', 'w', 'x'}));
}

TEST_F(DialogTest, WindowIsAFixedSizeCaptionedDialog) {
    OpenDialog();
    EXPECT_EQ(Window()->windowTitle(), "Tallamor");
    EXPECT_EQ(dlg->GetWindowText(), "Tallamor");
    EXPECT_FALSE(Window()->windowIcon().isNull());
    EXPECT_EQ(Window()->minimumSize(), Window()->maximumSize());
    EXPECT_EQ(Window()->size(), Window()->minimumSize());
    EXPECT_FALSE(Window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    // 281 x 150 dialog units: about 490 x 240 pixels with the usual fonts.
    EXPECT_GT(Window()->width(), 300);
    EXPECT_LT(Window()->width(), 800);
    EXPECT_GT(Window()->height(), 150);
    EXPECT_LT(Window()->height(), 400);
    EXPECT_GT(Window()->width(), Window()->height());
}

TEST_F(DialogTest, OpensEmptyWithFocusInTheEntryAndDefaultOptions) {
    OpenDialog();
    EXPECT_EQ(Shown("IDC_TOTAL"), "0");
    EXPECT_EQ(Shown("IDC_PERMUTED"), "");
    EXPECT_EQ(dlg->m_lstResults.GetCount(), 0);
    EXPECT_EQ(ViewRows(), 0);
    EXPECT_EQ(EntryText(), "");
    EXPECT_EQ(QApplication::focusWidget(), Entry());
    EXPECT_TRUE(Button("IDC_TOUCHTONES")->isChecked());
    EXPECT_TRUE(Button("IDC_UPPERCASE")->isChecked());
    EXPECT_FALSE(Button("IDC_CLEARNUMBER")->isChecked());
    EXPECT_EQ(dlg->m_bTouchTones, 1);
    EXPECT_EQ(dlg->m_bUpperCase, 1);
    EXPECT_EQ(dlg->m_bClearNumber, 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));  // opening writes nothing
}

struct IconCase {
    int clientWidth, clientHeight;
    IconPoint expected;
};

TEST(IconDrawPosition, CentresTruncatingTowardZero) {
    const IconCase cases[] = {
        {36, 36, {2, 2}}, {30, 36, {0, 2}}, {29, 29, {-1, -1}},
        {32, 32, {0, 0}}, {33, 34, {1, 1}}, {0, 0, {-15, -15}},
    };
    for (const auto& c : cases) {
        const IconPoint at = IconDrawPosition(c.clientWidth, c.clientHeight, 32, 32);
        EXPECT_EQ(at.x, c.expected.x) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(at.y, c.expected.y) << c.clientWidth << "x" << c.clientHeight;
    }
}

// The keypad icon, in the sizes of a title bar and a task switcher.
TEST_F(DialogTest, WindowShowsTheKeypadIcon) {
    OpenDialog();
    const auto image = [](const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    for (const auto& [size, xpm] : {std::pair{32, kAppIcon32}, std::pair{16, kAppIcon16}}) {
        SCOPED_TRACE(size);
        const QImage expected = image(QPixmap(xpm));
        ASSERT_EQ(expected.size(), QSize(size, size));
        EXPECT_EQ(image(Window()->windowIcon().pixmap(size, size)), expected);
    }
}

}  // namespace
