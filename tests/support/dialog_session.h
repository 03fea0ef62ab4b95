#pragma once
// The main dialog opened as the program opens it, without a modal loop, for
// tests and benchmarks alike. The application is named as if installed in
// /opt/tallamor/bin; its profile lives in a temporary folder (XDG_CONFIG_HOME
// is <folder>/config, and gets its old value back at the end), and the
// caller's modal answers and sound player stand in for the real ones while the
// session lives.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "keypad_app.h"
#include "keypad_dlg.h"
#include "modal_ui.h"
#include "sound.h"
#include "temp_folder.h"

// The three options as the profile holds them.
struct DialogOptions {
    bool touchTones = true;
    bool upperCase = true;
    bool clearNumber = false;
};

class DialogSession {
  public:
    DialogSession(ModalUi& ui, SoundPlayer& sound) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = old;
        std::filesystem::create_directories(folder_ / "config");
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        app_.SetNamesFromExecutable("/opt/tallamor/bin/tallamor");
        SetModalUi(&ui);
        SetSoundPlayer(&sound);
    }
    ~DialogSession() {
        Close();
        SetModalUi(nullptr);
        SetSoundPlayer(nullptr);
        if (oldConfigHome_) {
            setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;

    // Creates the dialog as the program does (OnInitDialog, focus, shown).
    CKeypadDlg& Open() {
        Close();
        dlg_ = std::make_unique<CKeypadDlg>();
        app_.m_pMainWnd = dlg_.get();
        dlg_->Create();
        return *dlg_;
    }
    void Close() {
        if (dlg_) dlg_->DestroyWindow();
        dlg_.reset();
        app_.m_pMainWnd = nullptr;
    }

    CKeypadDlg* Dialog() const { return dlg_.get(); }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::filesystem::path ProfilePath() const { return app_.m_profilePath; }
    void WriteProfile(const std::string& content) const {
        tallamor::testing_support::WriteFile(ProfilePath(), content);
    }
    // A profile holding exactly these options, as Exit would write them.
    void WriteOptions(const DialogOptions& options) const {
        WriteProfile(std::string("[Touch Tones]\nPlay=") + (options.touchTones ? "1" : "0") +
                     "\n[Results]\nUpper Case=" + (options.upperCase ? "1" : "0") +
                     "\nClear Number=" + (options.clearNumber ? "1" : "0") + "\n");
    }

  private:
    std::optional<std::string> oldConfigHome_;      // XDG_CONFIG_HOME before the session
    tallamor::testing_support::TempFolder folder_;  // outlives everything in it
    CKeypadApp app_;                                // made before the dialog, which looks it up
    std::unique_ptr<CKeypadDlg> dlg_;
};
