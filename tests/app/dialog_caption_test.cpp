// The dialog's window: what it offers besides its controls, with the
// platform's title bar and with the caption drawn by the dialog itself (as on
// Wayland compositors that leave title bars to their clients). A maximised
// window never moves or resizes a control.

#include <QDialog>
#include <QMessageBox>
#include <QToolButton>
#include <map>

#include "dialog_fixture.h"
#include "modal_answer.h"
#include "modal_ui.h"
#include "own_caption.h"

namespace {

class DialogCaptionTest : public DialogTest {
  protected:
    void TearDown() override {
        SetOwnCaptions(false);
        DialogTest::TearDown();
    }

    // Every control's place, by name.
    std::map<QString, QRect> Places() const {
        std::map<QString, QRect> places;
        for (QWidget* w : Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->objectName().isEmpty()) places[w->objectName()] = w->geometry();
        }
        return places;
    }
};

TEST_F(DialogCaptionTest, OwnCaptionOffersOnlyCloseAndMovesEveryControlAlike) {
    OpenDialog();
    const std::map<QString, QRect> plain = Places();
    const QSize plainSize = Window()->size();
    CloseDialog();

    SetOwnCaptions(true);
    OpenDialog();
    EXPECT_TRUE(Window()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(Window()->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const auto buttons = Window()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->accessibleName(), "Close");
    EXPECT_EQ(buttons[0]->focusPolicy(), Qt::NoFocus);  // the tab order stays the template's

    const std::map<QString, QRect> captioned = Places();
    ASSERT_EQ(captioned.size(), plain.size());
    const QPoint shift = captioned.begin()->second.topLeft() - plain.begin()->second.topLeft();
    EXPECT_GT(shift.y(), 10);
    for (const auto& [name, place] : plain) {
        EXPECT_EQ(captioned.at(name), place.translated(shift)) << name.toStdString();
    }
    EXPECT_EQ(Window()->size(), plainSize + QSize(2 * shift.x(), shift.y() + shift.x()));
    EXPECT_EQ(Window()->minimumSize(), Window()->size());

    // Close ends the dialog as Esc does, writing no profile.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_EQ(static_cast<QDialog*>(Window())->result(), IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(DialogCaptionTest, MaximisedWindowKeepsEveryControlInPlace) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "own caption" : "platform title bar");
        SetOwnCaptions(own);
        OpenDialog();
        const std::map<QString, QRect> normal = Places();
        const QSize normalSize = Window()->size();
        Window()->showMaximized();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Window()->isMaximized() && Window()->size() != normalSize; }));
        EXPECT_EQ(Places(), normal);
        EXPECT_GE(Window()->width(), normalSize.width());
        EXPECT_GE(Window()->height(), normalSize.height());
        Window()->showNormal();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Window()->size() == normalSize; }))
            << Window()->width() << "x" << Window()->height();
        CloseDialog();
    }
}

TEST_F(DialogCaptionTest, MessageBoxesGetTheOwnCaptionAndMayGrow) {
    SetOwnCaptions(true);
    SetModalUi(nullptr);  // Qt's real message boxes
    const ModalAnswer<QMessageBox> answer("message box", [](QMessageBox& box) {
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        const auto buttons = box.findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 1);
        // The text sits below the caption, and the box may grow if maximised.
        const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->y(), buttons[0]->parentWidget()->geometry().bottom());
        EXPECT_EQ(box.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QTest::mouseClick(buttons[0], Qt::LeftButton);  // the caption's close button
    });
    AfxMessageBox("Nothing to do!");
}

}  // namespace
