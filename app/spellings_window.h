#pragma once
// The Spellings window beside the dialog: the ranked spellings of the number
// in the entry field, following it as the user types. The search runs off
// the UI thread (LatestJob), so typing never waits for it, and only the
// newest text's spellings are ever shown. Enter, a double-click or Ctrl+C
// copies a spelling; Select in list selects the entry of the main list that
// spells it. The keypad (classic or modern), the language of the words and
// the country of the number are the window's own choices and are kept
// nowhere: the dialog's profile stays as it is.
//
// English words are the installed compiled file's, as tallamor-cli vanity
// takes them by default; another language's are its Debian word list's, as
// tallamor-cli vanity --lang takes them (languages/language_words.h). Each
// is loaded on the worker when first needed, once per keypad. Without them
// the window says why (for a language, the package to install) and shows
// nothing else.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
    // The status while the entry's spellings are being searched for: the
    // rows shown are then the text's before, and are neither copied nor
    // selected.
    static constexpr const char* kSearchingStatus = "Searching...";

    SpellingsWindow(CWnd& owner, CEdit& entry, CListBox& list);
    ~SpellingsWindow();
    SpellingsWindow(const SpellingsWindow&) = delete;
    SpellingsWindow& operator=(const SpellingsWindow&) = delete;

    // Opens the window, or brings it forward, with the entry's spellings.
    void Open();
    bool IsOpen() const { return window_.IsOpen(); }
    // Reads the words from file instead of the installed one.
    void SetWordFile(std::filesystem::path file);
    // Reads other countries' numbers with plans instead of the installed
    // ones; plans outlives the window.
    void SetNumberingPlans(const tallamor::NumberingPlans& plans) { plans_ = &plans; }

    // What the window shows, for tests.
    const SpellingsAnswer& Shown() const { return shown_; }

  private:
    // The dictionaries the jobs have loaded: touched only by jobs, one at a time.
    struct Loaded {
        std::filesystem::path file;
        // By language (0 English, then OtherLanguages()) and keypad.
        std::map<std::pair<int, tallamor::Keypad>, std::unique_ptr<const tallamor::Dictionary>>
            dictionaries;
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
    int language_ = 0;  // 0 English, then OtherLanguages()
    int country_ = 0;   // of kOfferedCountries: North America's first
    std::optional<std::filesystem::path> wordFile_;
    const tallamor::NumberingPlans* plans_ = &tallamor::NumberingPlans::Installed();
    SpellingsAnswer shown_;
    bool searching_ = false;  // shown_ is of an older text than the entry's
    Loaded loaded_;
    LatestJob search_{kSettle};  // last: its worker goes before what its jobs use
};
