#pragma once
// Everything that waits for the user or leaves the program goes through one
// small interface: message boxes, the save-file dialog, opening a document
// in the desktop's viewer, and the warning beep. The program uses the Qt implementation; tests
// install their own to answer and record.

#include <optional>
#include <string>

#include "win_types.h"

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    UINT type = MB_OK;
};

struct SaveFileRequest {
    std::string initialName;
    std::string defaultSuffix;      // added when the chosen name has none
    std::string filterDescription;  // e.g. "Text Files (*.txt) "
    std::string filterPattern;      // e.g. " *.txt"
    bool overwritePrompt = true;
};

struct OpenFileRequest {
    std::string title;
    std::string filter;  // Qt's form: "Lists of numbers (*.txt *.csv *.tsv);;All files (*)"
};

class ModalUi {
  public:
    virtual ~ModalUi() = default;
    // Shows a modal box with an OK button; returns IDOK.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The full path the user chose, or nothing when cancelled.
    virtual std::optional<std::string> AskSaveFileName(const SaveFileRequest& request) = 0;
    // The file the user chose to open, or nothing when cancelled.
    virtual std::optional<std::string> AskOpenFileName(const OpenFileRequest& /*request*/) {
        return std::nullopt;
    }
    // Opens a local file in the desktop's viewer; false when that failed.
    virtual bool OpenDocument(const std::string& path) = 0;
    // The desktop's warning sound: nothing to find, nothing to do.
    virtual void Beep() {}
};

// MessageBeep: the warning sound through the interface in use.
void MessageBeep(UINT type = MB_OK);

// The interface in use; the Qt one unless a test installed another.
ModalUi& GetModalUi();
// Installs ui (not owned); nullptr puts the Qt one back.
void SetModalUi(ModalUi* ui);
