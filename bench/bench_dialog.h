#pragma once
// The main dialog opened as the program opens it, without a modal loop, for
// the dialog benchmarks: profile (lower case, no tones) and any saved files in
// a temporary folder, no sound, and the caller's answers to modal questions.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "keypad_app.h"
#include "keypad_dlg.h"
#include "modal_ui.h"
#include "sound.h"

class BenchDialog {
  public:
    explicit BenchDialog(ModalUi& ui) {
        namespace fs = std::filesystem;
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("tallamor-bench-" + std::to_string(random()));
        fs::create_directories(folder_ / "config");
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        app_.SetNamesFromExecutable("/opt/tallamor/bin/tallamor");
        std::ofstream(app_.m_profilePath)
            << "[Touch Tones]\nPlay=0\n[Results]\nUpper Case=0\nClear Number=0\n";
        SetModalUi(&ui);
        SetSoundPlayer(&sound_);
        app_.m_pMainWnd = &dlg_;
        dlg_.Create();
    }
    ~BenchDialog() {
        dlg_.DestroyWindow();
        app_.m_pMainWnd = nullptr;
        SetModalUi(nullptr);
        SetSoundPlayer(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchDialog(const BenchDialog&) = delete;
    BenchDialog& operator=(const BenchDialog&) = delete;

    CKeypadDlg& Dialog() { return dlg_; }
    const CKeypadDlg& Dialog() const { return dlg_; }
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    class NoSound : public SoundPlayer {
      public:
        void PlayAsync(const std::string&) override {}
    };

    std::filesystem::path folder_;
    CKeypadApp app_;  // made before the dialog, which looks it up
    NoSound sound_;
    CKeypadDlg dlg_;
};
