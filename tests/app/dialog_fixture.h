#pragma once
// A fixture that opens the real main dialog (offscreen) with its profile in a
// temporary folder, and answers and records message boxes, the save dialog,
// opened documents and tones.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialog_session.h"
#include "recording_ui.h"

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override { session_ = std::make_unique<DialogSession>(ui, sound); }
    void TearDown() override {
        dlg = nullptr;
        session_.reset();
    }

    // Opens the dialog as the program does (OnInitDialog, focus), without a modal loop.
    void OpenDialog() {
        dlg = &session_->Open();
        // Shortcuts (mnemonics) only reach an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
    }
    void CloseDialog() {
        session_->Close();
        dlg = nullptr;
    }

    QWidget* Window() const { return dlg->GetSafeHwnd(); }
    template <class W = QWidget>
    W* Control(const char* idName) const {
        W* w = Window()->findChild<W*>(idName);
        EXPECT_NE(w, nullptr) << idName;
        return w;
    }
    QPushButton* Button(const char* idName) const { return Control<QPushButton>(idName); }
    QPlainTextEdit* Entry() const { return Control<QPlainTextEdit>("IDC_NUMBER"); }
    QAbstractItemView* List() const { return Control<QAbstractItemView>("IDC_RESULTS"); }

    void Click(const char* idName) { QTest::mouseClick(Button(idName), Qt::LeftButton); }
    void TypeInEntry(const QString& text) {
        Entry()->setFocus();
        QTest::keyClicks(Entry(), text);
    }
    void SetEntry(const std::string& text) { dlg->m_edtNumber.SetWindowText(text); }
    std::string EntryText() const { return dlg->m_edtNumber.GetWindowText(); }
    std::string Shown(const char* idName) const {
        return Control<QLabel>(idName)->text().toStdString();
    }
    std::vector<std::string> ListEntries() const {
        std::vector<std::string> entries;
        std::string text;
        for (int i = 0; i < dlg->m_lstResults.GetCount(); ++i) {
            dlg->m_lstResults.GetText(i, text);
            entries.push_back(text);
        }
        return entries;
    }
    // What the list view shows (after the handler published its changes).
    int ViewRows() const { return List()->model()->rowCount(); }

    // Right-clicks widget and picks the menu's item text, which must have
    // shortcut; false when the menu has no such item.
    bool PickFromMenu(QWidget* widget, const QString& text, const QKeySequence& shortcut) {
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* action : menu->actions()) {
                if (action->text() == text && action->shortcut() == shortcut) {
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    picked = true;
                    return;
                }
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        return picked;
    }

    std::filesystem::path ProfilePath() const { return session_->ProfilePath(); }
    void WriteProfile(const std::string& content) const { session_->WriteProfile(content); }
    void WriteOptions(const DialogOptions& options) const { session_->WriteOptions(options); }
    std::string ReadFile(const std::filesystem::path& path) const {
        return tallamor::testing_support::ReadFile(path);
    }
    const std::filesystem::path& Folder() const { return session_->Folder(); }

    RecordingUi ui;
    RecordingSound sound;
    CKeypadDlg* dlg = nullptr;  // the open dialog

  private:
    std::unique_ptr<DialogSession> session_;
};
