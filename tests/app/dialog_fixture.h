#pragma once
// A fixture that opens the real main dialog (offscreen) with its profile in a
// temporary folder, and answers and records message boxes, the save dialog,
// opened documents and tones.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "keypad_app.h"
#include "keypad_dlg.h"
#include "modal_ui.h"
#include "sound.h"

class RecordingUi : public ModalUi {
  public:
    int ShowMessageBox(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        return IDOK;
    }
    std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        if (saveAnswers.empty()) return std::nullopt;
        auto answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    bool OpenDocument(const std::string& path) override {
        opened.push_back(path);
        return openSucceeds;
    }

    std::vector<MessageBoxRequest> boxes;
    std::vector<SaveFileRequest> saveRequests;
    std::deque<std::optional<std::string>> saveAnswers;  // nullopt: the user cancels
    std::vector<std::string> opened;
    bool openSucceeds = true;
};

class RecordingSound : public SoundPlayer {
  public:
    void PlayAsync(const std::string& fileName) override { played.push_back(fileName); }
    std::vector<std::string> played;
};

class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder_ =
            std::filesystem::temp_directory_path() / ("tallamor-test-" + std::to_string(random()));
        std::filesystem::create_directories(folder_ / "config");
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        app_ = std::make_unique<CKeypadApp>();
        app_->SetNamesFromExecutable("/opt/tallamor/bin/tallamor");
        SetModalUi(&ui);
        SetSoundPlayer(&sound);
    }

    void TearDown() override {
        CloseDialog();
        SetModalUi(nullptr);
        SetSoundPlayer(nullptr);
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Opens the dialog as the program does (OnInitDialog, focus), without a modal loop.
    void OpenDialog() {
        dlg = std::make_unique<CKeypadDlg>();
        app_->m_pMainWnd = dlg.get();
        dlg->Create();
        // Shortcuts (mnemonics) only reach an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
    }
    void CloseDialog() {
        if (dlg) dlg->DestroyWindow();
        dlg.reset();
        if (app_) app_->m_pMainWnd = nullptr;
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

    std::filesystem::path ProfilePath() const { return app_->m_profilePath; }
    void WriteProfile(const std::string& content) const {
        std::ofstream(ProfilePath(), std::ios::binary) << content;
    }
    std::string ReadFile(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    const std::filesystem::path& Folder() const { return folder_; }

    RecordingUi ui;
    RecordingSound sound;
    std::unique_ptr<CKeypadDlg> dlg;

  private:
    std::filesystem::path folder_;
    std::unique_ptr<CKeypadApp> app_;
};
