#include "choose_window.h"

#include <algorithm>
#include <ostream>
#include <variant>

#include "atomic_file.h"
#include "clipboard.h"
#include "data_files.h"
#include "modal_ui.h"
#include "number_pattern.h"
#include "offered_countries.h"
#include "text_file.h"
#include "window_words.h"

using namespace tallamor;

namespace {

enum Action { kCopy, kExport, kOpen, kBadLines };
enum Choice { kKeypad, kLanguage, kCountry, kColumn };
constexpr int kColumns = 9;  // fields a CSV or TSV line may be read from

TableWindowText WindowText() {
    std::vector<std::string> countries;
    for (const OfferedCountry& country : kOfferedCountries) countries.emplace_back(country.name);
    std::vector<std::string> columns = {"Whole line"};
    for (int c = 1; c <= kColumns; ++c) columns.push_back("Field " + std::to_string(c));
    return {ChooseWindow::kTitle,
            {{"keypad", "&Keypad:", {"Classic", "Modern"}},
             {"language", "&Language:", WindowLanguageNames()},
             {"country", "C&ountry:", std::move(countries)},
             {"column", "Colu&mn:", std::move(columns)}},
            "&Find:",
            "Numbers",
            {"Number", "Spelling", "Score", "Dial"},
            {"&Copy", "&Export...", "&Open...", "Bad &lines..."},
            "Cancel",
            "Close"};
}

constexpr const char* kHowToOpen =
    "Open a list of numbers (Open..., or drop a file here), or paste numbers, one a line.";

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ChooseWindow::ChooseWindow(CWnd& owner)
    : owner_(owner),
      window_(WindowText(), {[this](int, int) {
                                 // The list being ranked, else the one shown, with the new choice.
                                 if (busy_) {
                                     Rank(rankingText_, rankingName_);
                                 } else if (text_) {
                                     Rank(text_, name_);
                                 }
                             },
                             [this](const std::string& text) {
                                 pattern_ = text;
                                 Find();
                             },
                             [this](int action) { Act(action); },
                             [this](int column, bool descending) {
                                 sortColumn_ = column;
                                 sortDescending_ = descending;
                                 if (!shown_) return;
                                 Sorted();
                                 Show();
                             },
                             [this](const std::string& path) { OpenList(path); },
                             [this](const std::string& text) {
                                 Rank(std::make_shared<const std::string>(text),
                                      "the pasted numbers");
                             },
                             [this] { Cancel(); },
                             [this] {
                                 const std::size_t lines = progress_->lines.load();
                                 const std::size_t done = std::min(progress_->done.load(), lines);
                                 return lines == 0 ? 0 : static_cast<int>(done * 100 / lines);
                             }}) {}

ChooseWindow::~ChooseWindow() {
    if (cancel_) *cancel_ = true;  // the jobs stop before what they use goes
}

void ChooseWindow::OpenFromFile() {
    const std::optional<std::string> path = GetModalUi().AskOpenFileName(
        {"Open a list of numbers", "Lists of numbers (*.txt *.csv *.tsv);;All files (*)"});
    if (!path) return;
    Open();
    OpenList(*path);
}

void ChooseWindow::Open() {
    const bool wasOpen = window_.IsOpen();
    window_.Open(owner_);
    if (!wasOpen && !text_) window_.SetStatus(kHowToOpen);
}

void ChooseWindow::OpenList(const std::filesystem::path& file) {
    TextFile read = ReadTextFile(file);
    if (read.status != ReadStatus::Ok) {
        MessageBeep(MB_OK);
        window_.SetStatus(WordListReadMessage(file, read, "list of numbers"));
        return;
    }
    UseText(std::move(read.text), file.filename().string());
}

void ChooseWindow::UseText(std::string text, std::string name) {
    Rank(std::make_shared<const std::string>(std::move(text)), std::move(name));
}

OfferedChoices ChooseWindow::Choices() const {
    OfferedChoices choices;
    choices.column = static_cast<std::size_t>(window_.Choice(kColumn));
    choices.country = kOfferedCountries.at(static_cast<std::size_t>(window_.Choice(kCountry))).code;
    return choices;
}

Keypad ChooseWindow::ChosenKeypad() const {
    return window_.Choice(kKeypad) == 0 ? Keypad::Classic : Keypad::Modern;
}

void ChooseWindow::Rank(std::shared_ptr<const std::string> text, std::string name) {
    if (!text) return;
    // A ranking still running, and the searches of the list shown, are of
    // other choices or another list.
    *cancel_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    progress_ = std::make_shared<Progress>();
    rankingText_ = text;
    rankingName_ = std::move(name);
    busy_ = true;
    window_.SetBusy(true);
    window_.SetStatus("Ranking the numbers of " + rankingName_ + "...");
    const Keypad keypad = ChosenKeypad();
    const std::filesystem::path file = wordFile_ ? *wordFile_ : FindDataFile(kCompiledWordsFile);
    rankJob_.Request([this, text, name = rankingName_, choices = Choices(), keypad, file,
                      language = window_.Choice(kLanguage), plans = plans_, cancel = cancel_,
                      progress = progress_, loaded = loaded_]() -> LatestJob::Then {
        const auto failed = [this](std::string why) -> LatestJob::Then {
            return [this, why] {
                busy_ = false;
                window_.SetBusy(false);
                window_.SetStatus(why);
            };
        };
        try {
            if (loaded->file != file) {
                loaded->file = file;
                loaded->dictionaries.clear();
            }
            auto& dictionary = loaded->dictionaries[{language, keypad}];
            if (!dictionary) {
                DictionaryLoad load = LoadWindowWords(file, language, keypad);
                if (!load.dictionary) return failed(load.error);
                dictionary = std::make_shared<const Dictionary>(std::move(*load.dictionary));
            }
            BuildControl control{cancel.get(), [progress](std::size_t done, std::size_t lines) {
                                     progress->lines = lines;
                                     progress->done = std::max(progress->done.load(), done);
                                 }};
            auto ranked = std::make_shared<OfferedNumbers>(
                OfferedNumbers::Rank(*text, *dictionary, choices, control, *plans));
            return [this, ranked, words = dictionary, text, name, choices, keypad, cancel] {
                if (*cancel) return;  // Cancel, or a newer ranking, came first
                busy_ = false;
                window_.SetBusy(false);
                text_ = text;
                name_ = name;
                all_ = ranked;
                dictionary_ = words;
                rankedChoices_ = choices;
                rankedKeypad_ = keypad;
                shown_ = all_;
                foundPattern_.clear();
                Sorted();
                Show();
                Find();
            };
        } catch (const std::exception& error) {
            return failed(std::string("Cannot rank the numbers of ") + name + ": " + error.what());
        }
    });
}

void ChooseWindow::Find() {
    if (!all_ || busy_) return;  // narrowed once the list is ranked
    if (pattern_.find_first_not_of(" \t") == std::string::npos) {
        findJob_.Cancel();
        if (shown_ == all_) return;
        shown_ = all_;
        foundPattern_.clear();
        Sorted();
        Show();
        return;
    }
    auto compiled = NumberPattern::Compile(pattern_, rankedKeypad_);
    if (auto* error = std::get_if<std::string>(&compiled)) {
        findJob_.Cancel();
        window_.SetStatus(*error);
        return;
    }
    findJob_.Request([this, pattern = std::get<NumberPattern>(std::move(compiled)), text = pattern_,
                      all = std::shared_ptr<const OfferedNumbers>(all_), words = dictionary_,
                      choices = rankedChoices_, plans = plans_,
                      cancel = cancel_]() -> LatestJob::Then {
        auto found = std::make_shared<OfferedNumbers>(
            OfferedNumbers::Find(*all, pattern, *words, choices, {cancel.get(), {}}, *plans));
        return [this, found, all, text, cancel] {
            if (*cancel || all != all_) return;  // of a list no longer shown
            shown_ = found;
            foundPattern_ = text;
            Sorted();
            Show();
        };
    });
}

void ChooseWindow::Sorted() {
    if (sortColumn_ >= 0) shown_->SortBy(static_cast<OfferedColumn>(sortColumn_), sortDescending_);
}

void ChooseWindow::Show() {
    const auto list = shown_;
    window_.SetRows(list->size(), [list](std::size_t row, int column) -> std::string {
        if (row >= list->size()) return {};
        switch (column) {
            case 0:
                return std::string(list->Number(row));
            case 1:
                return std::string(list->Spelling(row));
            case 2:
                return std::to_string(list->Score(row));
            default:
                return std::string(list->Dial(row));
        }
    });
    if (!busy_) window_.SetStatus(StatusText());  // else it says what is being ranked
}

std::string ChooseWindow::StatusText() const {
    std::string status;
    if (shown_ == all_) {
        status = Count(all_->size(), "number", "numbers") + " of " + name_ + ", best first.";
    } else {
        status = Count(shown_->size(), "number", "numbers") + " of " +
                 std::to_string(all_->size()) + " hold " + foundPattern_ + ", best spelled first.";
    }
    if (!all_->badLines().empty()) {
        status += " " + Count(all_->badLines().size(), "line is", "lines are") +
                  " no number (Bad lines...).";
    }
    return status;
}

void ChooseWindow::Act(int action) {
    switch (action) {
        case kCopy: {
            const std::vector<std::size_t> rows = window_.SelectedRows();
            if (!shown_ || rows.empty()) {
                MessageBeep(MB_OK);
                return;
            }
            SetClipboardText(OfferedRowsText(*shown_, rows));
            return;
        }
        case kExport:
            Export();
            return;
        case kOpen:
            OpenFromFile();
            return;
        case kBadLines:
            ShowBadLines();
            return;
        default:
            return;
    }
}

void ChooseWindow::Export() {
    if (!shown_) {
        MessageBeep(MB_OK);
        return;
    }
    SaveFileRequest request;
    request.initialName = "numbers.csv";
    request.defaultSuffix = "csv";
    request.filterDescription = "CSV files (*.csv)";
    request.filterPattern = "*.csv";
    const std::optional<std::string> path = GetModalUi().AskSaveFileName(request);
    if (!path) return;
    // As the results file is saved: the old file stays whole unless every byte was written.
    AtomicFile file(*path);
    bool saved = file.Open();
    if (saved) {
        std::ostream out(&file.Buffer());
        WriteOfferedNumbersCsv(*shown_, out);
        saved = out.good() && file.Commit();
    }
    if (!saved) {
        GetModalUi().ShowMessageBox({"Failed to export to " + *path, kTitle, MB_OK});
        return;
    }
    window_.SetStatus("Exported " + Count(shown_->size(), "number", "numbers") + " to " + *path +
                      ".");
}

void ChooseWindow::ShowBadLines() {
    if (!all_ || all_->badLines().empty()) {
        MessageBeep(MB_OK);
        return;
    }
    std::string text;
    for (const BadLine& bad : all_->badLines())
        text += "line " + std::to_string(bad.line) + ": " + bad.why + ": " + bad.text + "\n";
    window_.ShowText("Lines that are no numbers", text);
}

void ChooseWindow::Cancel() {
    if (!busy_) return;
    *cancel_ = true;
    cancel_ = std::make_shared<std::atomic<bool>>(false);  // for the searches to come
    busy_ = false;
    window_.SetBusy(false);
    // The list shown before stays.
    window_.SetStatus(all_ ? "Ranking cancelled. " + StatusText()
                           : "Ranking cancelled. " + std::string(kHowToOpen));
}
