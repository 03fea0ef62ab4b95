#pragma once
// The Spellings window beside the dialog: the ranked spellings of the number
// in the entry field, following it as the user types. The search runs off
// the UI thread (LatestJob), so typing never waits for it, and only the
// newest text's spellings are ever shown. Enter, a double-click or Ctrl+C
// copies a spelling; Select in list selects the entry of the main list that
// spells it. The keypad (classic or modern) is the window's own choice and
// is kept nowhere: the dialog's profile stays as it is.
//
// The words are the installed compiled file's, as tallamor-cli vanity takes
// them by default, loaded on the worker when first needed, once per keypad.
// Without them the window says why and shows nothing else.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "keypad_tables.h"
#include "latest_job.h"
#include "rows_window.h"
#include "spelling_rows.h"

class CEdit;
class CListBox;
class CWnd;

namespace tallamor {
class Dictionary;
}

class SpellingsWindow {
  public:
    // How long typing must pause before a search starts.
    static constexpr std::chrono::milliseconds kSettle{15};

    SpellingsWindow(CWnd& owner, CEdit& entry, CListBox& list);
    ~SpellingsWindow();
    SpellingsWindow(const SpellingsWindow&) = delete;
    SpellingsWindow& operator=(const SpellingsWindow&) = delete;

    // Opens the window, or brings it forward, with the entry's spellings.
    void Open();
    bool IsOpen() const { return window_.IsOpen(); }
    // Reads the words from file instead of the installed one.
    void SetWordFile(std::filesystem::path file);

    // What the window shows, for tests.
    const SpellingsAnswer& Shown() const { return shown_; }

  private:
    // The dictionaries the jobs have loaded: touched only by jobs, one at a time.
    struct Loaded {
        std::filesystem::path file;
        std::unique_ptr<const tallamor::Dictionary> dictionaries[2];  // by keypad
        void Forget(const std::filesystem::path& newFile);
    };

    void Search();
    void Show(SpellingsAnswer answer);
    void Act(int action, int row);
    void Copy(const SpellingRow& row);
    void SelectInList(const SpellingRow& row);

    CWnd& owner_;
    CEdit& entry_;
    CListBox& list_;
    RowsWindow window_;
    tallamor::Keypad keypad_ = tallamor::Keypad::Classic;
    std::optional<std::filesystem::path> wordFile_;
    SpellingsAnswer shown_;
    Loaded loaded_;
    LatestJob search_{kSettle};  // last: its worker goes before what its jobs use
};
