#include "spellings_window.h"

#include "clipboard.h"
#include "data_files.h"
#include "edit.h"
#include "language_words.h"
#include "listbox.h"
#include "modal_ui.h"
#include "offered_countries.h"
#include "vanity.h"
#include "window_words.h"

using namespace tallamor;

namespace {

enum Action { kCopy, kSelectInList };
enum Choice { kKeypad, kLanguage, kCountry };

RowsWindowText WindowText() {
    std::vector<std::string> languages = WindowLanguageNames();
    std::vector<std::string> countries;
    for (const OfferedCountry& country : kOfferedCountries) countries.emplace_back(country.name);
    return {"Spellings",
            {{"keypad", "&Keypad:", {"Classic", "Modern"}},
             {"language", "&Language:", std::move(languages)},
             {"country", "C&ountry:", std::move(countries)}},
            "Spellings",
            {"Spelling", "Words", "Dial"},
            {"&Copy", "&Select in list"},
            "Close"};
}

}  // namespace

void SpellingsWindow::Loaded::Forget(const std::filesystem::path& newFile) {
    if (newFile == file) return;
    file = newFile;
    dictionaries.clear();
}

SpellingsWindow::SpellingsWindow(CWnd& owner, CEdit& entry, CListBox& list)
    : owner_(owner),
      entry_(entry),
      list_(list),
      window_(WindowText(),
              {[this](int choice, int option) {
                   if (choice == kKeypad) keypad_ = option == 0 ? Keypad::Classic : Keypad::Modern;
                   if (choice == kLanguage) language_ = option;
                   if (choice == kCountry) country_ = option;
                   Search();
               },
               [this](int action, int row) { Act(action, row); }, [this] { search_.Cancel(); }}) {}

SpellingsWindow::~SpellingsWindow() = default;

void SpellingsWindow::SetWordFile(std::filesystem::path file) {
    wordFile_ = std::move(file);
}

void SpellingsWindow::Open() {
    const bool wasOpen = window_.IsOpen();
    window_.Open(owner_);
    if (wasOpen) return;
    entry_.SetChangeWatcher([this] {
        if (window_.IsOpen()) Search();
    });
    Search();
}

void SpellingsWindow::Search() {
    // The rows shown are of the text before: no action takes them from now on.
    searching_ = true;
    window_.SetStatus(kSearchingStatus);
    const std::string_view country = kOfferedCountries.at(static_cast<std::size_t>(country_)).code;
    search_.Request([this, text = entry_.GetWindowText(), keypad = keypad_, language = language_,
                     country, file = wordFile_, plans = plans_]() -> LatestJob::Then {
        Loaded& loaded = loaded_;
        loaded.Forget(file ? *file : FindDataFile(kCompiledWordsFile));
        auto& dictionary = loaded.dictionaries[{language, keypad}];
        if (!dictionary) {
            DictionaryLoad load = LoadWindowWords(loaded.file, language, keypad);
            if (!load.dictionary) {
                return [this, answer = NoWords(load.error)]() mutable { Show(std::move(answer)); };
            }
            dictionary = std::make_unique<const Dictionary>(std::move(*load.dictionary));
        }
        return [this, answer = AnswerSpellings(*dictionary, text, country, *plans)]() mutable {
            Show(std::move(answer));
        };
    });
}

void SpellingsWindow::Show(SpellingsAnswer answer) {
    searching_ = false;
    shown_ = std::move(answer);
    std::vector<WindowRow> rows;
    rows.reserve(shown_.rows.size());
    for (const SpellingRow& row : shown_.rows) {
        rows.push_back({{row.spelling, row.words, row.dial},
                        "Words: " + row.words + ". Dial " + row.dial + "."});
    }
    window_.SetRows(std::move(rows));
    window_.SetStatus(shown_.status);
}

void SpellingsWindow::Act(int action, int row) {
    if (searching_) {
        MessageBeep(MB_OK);
        window_.SetStatus(std::string(kSearchingStatus) +
                          " Wait for the spellings of the number in the field.");
        return;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.rows.size()) return;
    const SpellingRow& spelling = shown_.rows[static_cast<std::size_t>(row)];
    if (action == kCopy) Copy(spelling);
    if (action == kSelectInList) SelectInList(spelling);
}

void SpellingsWindow::Copy(const SpellingRow& row) {
    SetClipboardText(row.spelling);
    window_.SetStatus("Copied " + row.spelling + ".");
}

void SpellingsWindow::SelectInList(const SpellingRow& row) {
    const std::string entry = list_.GetCount() > 0 ? ListEntryOf(row, list_.GetTextView(0)) : "";
    const int found = entry.empty() ? CListBox::LB_ERR : list_.FindStringExact(-1, entry);
    if (found == CListBox::LB_ERR) {
        MessageBeep(MB_OK);
        window_.SetStatus("The list does not hold " + row.spelling + ": list the words of " +
                          row.dial + " with Words first.");
        return;
    }
    list_.SetCurSel(found);
    window_.SetStatus("Selected " + std::string(list_.GetTextView(found)) + " in the list.");
}
