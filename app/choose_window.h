#pragma once
// The Choose window: a list of numbers someone is offered, opened from a
// file (Ctrl+O in the dialog, a file chooser first), dropped on the window
// or pasted, ranked best first as tallamor-cli rank ranks it, in the
// background with a progress bar and Cancel; a find field narrows it to the
// numbers that hold a word or pattern as tallamor-cli find finds them.
// Choices of keypad, language, country and the column to read; sorting by
// any column; Copy of the selected rows; Export of the rows shown as CSV;
// the lines that are no numbers shown on request, never dropped.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "country_numbers.h"
#include "latest_job.h"
#include "offered_numbers.h"
#include "table_window.h"

class CWnd;

class ChooseWindow {
  public:
    static constexpr const char* kTitle = "Choose a number";

    explicit ChooseWindow(CWnd& owner);
    ~ChooseWindow();
    ChooseWindow(const ChooseWindow&) = delete;
    ChooseWindow& operator=(const ChooseWindow&) = delete;

    // Asks for a list of numbers, then shows the window with it; the window
    // as it was when the chooser is cancelled and it is open.
    void OpenFromFile();
    // Shows the window (its list, or how to open one).
    void Open();
    bool IsOpen() const { return window_.IsOpen(); }
    // Reads a list of numbers from file into the window; says why in the
    // status line when it cannot.
    void OpenList(const std::filesystem::path& file);
    // Numbers pasted or typed: one a line.
    void UseText(std::string text, std::string name);

    // Reads the words from file instead of the installed one.
    void SetWordFile(std::filesystem::path file) { wordFile_ = std::move(file); }
    // Reads other countries' numbers with plans (which outlive the window).
    void SetNumberingPlans(const tallamor::NumberingPlans& plans) { plans_ = &plans; }

    // What the window shows, for tests: the rows (null before the first
    // list is ranked) and whether work runs.
    const tallamor::OfferedNumbers* Shown() const { return shown_.get(); }
    bool Busy() const { return busy_; }

  private:
    struct Progress {
        std::atomic<std::size_t> done{0};
        std::atomic<std::size_t> lines{0};
    };
    // The dictionaries loaded so far, by language and keypad: touched only by jobs.
    struct Loaded {
        std::filesystem::path file;
        std::map<std::pair<int, tallamor::Keypad>, std::shared_ptr<const tallamor::Dictionary>>
            dictionaries;
    };

    tallamor::OfferedChoices Choices() const;
    tallamor::Keypad ChosenKeypad() const;
    // Ranks text (called name) with the choices shown; it is shown when ranked.
    void Rank(std::shared_ptr<const std::string> text, std::string name);
    void Find();
    void Sorted();  // the rows shown, in the order last asked for
    void Show();
    std::string StatusText() const;
    void Act(int action);
    void Export();
    void ShowBadLines();
    void Cancel();

    CWnd& owner_;
    TableWindow window_;
    std::optional<std::filesystem::path> wordFile_;
    const tallamor::NumberingPlans* plans_ = &tallamor::NumberingPlans::Installed();

    // The list shown, as read, and where it came from.
    std::shared_ptr<const std::string> text_;
    std::string name_;
    // The list being ranked, shown once ranked.
    std::shared_ptr<const std::string> rankingText_;
    std::string rankingName_;
    std::string pattern_;  // the find field's text
    // The ranking shown: its words and the choices it was made with.
    std::shared_ptr<const tallamor::Dictionary> dictionary_;
    tallamor::OfferedChoices rankedChoices_;
    tallamor::Keypad rankedKeypad_ = tallamor::Keypad::Classic;
    std::shared_ptr<tallamor::OfferedNumbers> all_;    // ranked
    std::shared_ptr<tallamor::OfferedNumbers> shown_;  // all_, or its rows that hold foundPattern_
    std::string foundPattern_;
    int sortColumn_ = -1;  // -1: rank's order
    bool sortDescending_ = false;
    // Set to stop the ranking and the searches of the list being ranked.
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
    bool busy_ = false;
    std::shared_ptr<Loaded> loaded_ = std::make_shared<Loaded>();
    LatestJob rankJob_{std::chrono::milliseconds(0)};
    LatestJob findJob_{std::chrono::milliseconds(120)};  // a burst of keys makes one search
};
