#pragma once
// The dialog fixture plus what command tests keep asking: a dialog opened
// with chosen options, a click by control name and a snapshot of everything
// the user sees, so "nothing changed" is one comparison.

#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixture.h"

using Options = DialogOptions;

struct DialogState {
    std::string entry;
    std::vector<std::string> list;
    std::string total;
    std::string permuted;
    bool touchTones = false;
    bool upperCase = false;
    bool clearNumber = false;
    bool operator==(const DialogState&) const = default;
};

inline void PrintTo(const DialogState& s, std::ostream* out) {
    *out << "{entry \"" << s.entry << "\", " << s.list.size() << " entries";
    if (!s.list.empty()) *out << " \"" << s.list.front() << "\"..\"" << s.list.back() << "\"";
    *out << ", total \"" << s.total << "\", permuted \"" << s.permuted << "\", tones "
         << s.touchTones << ", upper " << s.upperCase << ", clear " << s.clearNumber << "}";
}

inline void PrintTo(const MessageBoxRequest& box, std::ostream* out) {
    *out << "{\"" << box.text << "\", \"" << box.caption << "\", 0x" << std::hex << box.type
         << std::dec << "}";
}

class CommandsTest : public DialogTest {
  protected:
    // Opens the dialog with the options read from the profile, as at start-up.
    void Open(Options options = {}) {
        WriteOptions(options);
        OpenDialog();
    }

    // Puts text in the entry field and clicks the command button.
    void Run(const char* idName, const std::string& text) {
        SetEntry(text);
        Click(idName);
    }

    bool Checked(const char* idName) const { return Button(idName)->isChecked(); }

    DialogState State() const {
        DialogState s{EntryText(),
                      ListEntries(),
                      Shown("IDC_TOTAL"),
                      Shown("IDC_PERMUTED"),
                      Checked("IDC_TOUCHTONES"),
                      Checked("IDC_UPPERCASE"),
                      Checked("IDC_CLEARNUMBER")};
        // The view must show what the list holds once a command has finished.
        EXPECT_EQ(ViewRows(), static_cast<int>(s.list.size()));
        return s;
    }

    // The one box shown so far, or a failure.
    MessageBoxRequest OnlyBox() const {
        EXPECT_EQ(ui.boxes.size(), 1u);
        return ui.boxes.empty() ? MessageBoxRequest{} : ui.boxes.back();
    }
};
