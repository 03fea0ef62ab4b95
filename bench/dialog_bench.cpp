// The main dialog with millions of words, offscreen: Words from the click to
// the list shown (the handler returned, the model published and the list
// painted once), the Upper Case toggle and Save on the same lists. Each step
// is timed (median of the rounds) with its peak memory; tallamor-cli
// streaming the same words to /dev/null is the yardstick.
//
// Goals: Words on 13 letter digits within 10 times the CLI's time; Words on
// 15 letter digits with the process's peak resident size (VmHWM) under 1.5 GB.
// Then the Spellings window's steps (spellings_steps.h).
//
// Usage: dialog_bench [ROUNDS [NUMBER...]]   (default 3 rounds, the three
// numbers below; name one to profile it alone)

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_support.h"
#include "dialog_session.h"
#include "keypad_dlg.h"
#include "keypad_engine.h"
#include "recording_ui.h"
#include "spellings_steps.h"

namespace {

using namespace tallamor;
namespace fs = std::filesystem;

constexpr std::string_view kNumbers[] = {"2345678923", "2345678923456", "234567892345678"};
constexpr std::string_view kGoalNumber = "2345678923456";
constexpr std::string_view kPeakNumber = "234567892345678";

constexpr double kWordsToCliGoal = 10.0;
constexpr double kPeakGoalBytes = 1.5e9;
constexpr int kCliRuns = 3;

// Counts the paints of a widget.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Step {
    std::string name;
    std::string number;
    std::vector<double> seconds;
    double peakGrowth = 0;  // VmHWM less VmRSS before the step, worst round
    double peak = 0;        // VmHWM, the process's peak resident size, worst round
};

// The dialog, lower case and without tones, answering saves with files in its
// temporary folder, and its list. Any message box means a step failed.
class Bench {
  public:
    Bench() {
        session_.WriteOptions({.touchTones = false, .upperCase = false});
        session_.Open();
        if (!QTest::qWaitForWindowExposed(Dialog().GetSafeHwnd())) {
            throw std::runtime_error("the dialog was never shown");
        }
        list_ = Control<QAbstractItemView>("IDC_RESULTS");
        list_->viewport()->installEventFilter(&paints_);
    }

    // Words on number; the list is shown when it returns.
    void Words(std::string_view number) {
        Dialog().m_edtNumber.SetWindowText(number);
        Click("IDC_WORDS");
    }
    // Clicks a button, then lets Qt lay out and paint the list once.
    void Click(const char* idName) {
        const int paintsBefore = paints_.paints;
        QTest::mouseClick(Control<QPushButton>(idName), Qt::LeftButton);
        QApplication::processEvents();
        list_->viewport()->repaint();
        if (paints_.paints == paintsBefore) throw std::runtime_error("the list was not painted");
    }
    bool UpperCase() const { return Control<QPushButton>("IDC_UPPERCASE")->isChecked(); }
    // Answers the next save dialog with a file that does not exist yet.
    fs::path AnswerSaveWithNewFile() {
        const fs::path path = session_.Folder() / "words.txt";
        ui_.saveAnswers.push_back(path.string());
        return path;
    }

    // F3 from the top of the list: the first wholly spelled entry.
    void FindFirstWord() {
        Dialog().m_lstResults.SetCurSel(-1);
        QTest::keyClick(Control<QPlainTextEdit>("IDC_NUMBER"), Qt::Key_F3);
    }
    int Selected() const { return Dialog().m_lstResults.GetCurSel(); }
    // One repaint of the list's visible rows, with the dictionary's marks or plain.
    void PaintList(bool marked) {
        CKeypadDlg& dialog = Dialog();
        if (marked) {
            dialog.m_lstResults.SetEntryMarker(
                [&dialog](std::string_view entry) { return dialog.m_listWords.Marks(entry); });
        } else {
            dialog.m_lstResults.SetEntryMarker({});
        }
        list_->viewport()->repaint();
    }

    int Rows() const { return list_->model()->rowCount(); }
    CKeypadDlg& Dialog() const { return *session_.Dialog(); }
    std::string FirstEntry() const { return std::string(Dialog().m_lstResults.GetTextView(0)); }
    const std::vector<MessageBoxRequest>& Boxes() const { return ui_.boxes; }

  private:
    template <class W>
    W* Control(const char* idName) const {
        W* w = Dialog().GetSafeHwnd()->findChild<W*>(idName);
        if (w == nullptr) throw std::runtime_error(std::string("no control ") + idName);
        return w;
    }

    RecordingUi ui_;
    RecordingSound sound_;
    DialogSession session_{ui_, sound_};
    QAbstractItemView* list_ = nullptr;
    PaintCounter paints_;
};

template <class Fn>
void Measure(Step& step, Fn&& fn) {
    if (!ResetPeakMemory()) throw std::runtime_error("cannot reset the peak memory");
    const double before = StatusBytes("VmRSS");
    const double start = Seconds();
    fn();
    step.seconds.push_back(Seconds() - start);
    const double peak = StatusBytes("VmHWM");
    step.peak = std::max(step.peak, peak);
    step.peakGrowth = std::max(step.peakGrowth, peak - before);
}

std::size_t WordCountOf(std::string_view number) {
    return static_cast<std::size_t>(std::stoull(CountWords(number)));
}

void Check(bool ok, const std::string& what, const Bench& bench) {
    if (!bench.Boxes().empty()) {
        throw std::runtime_error(what + ": message box \"" + bench.Boxes().back().text + "\"");
    }
    if (!ok) throw std::runtime_error(what + " went wrong");
}

std::vector<Step> RunNumber(Bench& bench, std::string_view number, int rounds) {
    const std::string num(number);
    const std::size_t words = WordCountOf(number);
    std::vector<Step> steps = {{"Words", num, {}},       {"Upper Case", num, {}},
                               {"Save", num, {}},        {"F3", num, {}},
                               {"Paint plain", num, {}}, {"Paint marked", num, {}}};
    for (int round = 0; round < rounds; ++round) {
        Measure(steps[0], [&] { bench.Words(number); });
        Check(bench.Rows() == static_cast<int>(words), "Words", bench);
    }
    for (int round = 0; round < rounds; ++round) {
        Measure(steps[1], [&] { bench.Click("IDC_UPPERCASE"); });
        std::string recased = bench.FirstEntry();
        bench.UpperCase() ? ToUpperAscii(recased) : ToLowerAscii(recased);
        Check(recased == bench.FirstEntry() && bench.Rows() == static_cast<int>(words),
              "Upper Case", bench);
    }
    const std::string header = "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = " + num +
                               "\r\n\r\nPermutations: " + std::to_string(words) + "\r\n\r\n";
    for (int round = 0; round < rounds; ++round) {
        const fs::path path = bench.AnswerSaveWithNewFile();
        Measure(steps[2], [&] { bench.Click("IDC_SAVE"); });
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(path, ec);
        fs::remove(path, ec);
        Check(size == header.size() + words * (number.size() + 2), "Save", bench);
    }
    // F3 on a list it has not searched yet: re-casing makes it new.
    for (int round = 0; round < rounds; ++round) {
        bench.Click("IDC_UPPERCASE");
        Measure(steps[3], [&] { bench.FindFirstWord(); });
        Check(bench.Boxes().empty(), "F3", bench);
    }
    std::printf("  F3 selected entry %d\n", bench.Selected());
    constexpr int kPaints = 50;
    for (int round = 0; round < rounds * kPaints; ++round) {
        Measure(steps[4], [&] { bench.PaintList(false); });
        Measure(steps[5], [&] { bench.PaintList(true); });
    }
    // Back to lower case, so the next Words lists what the CLI prints.
    if (bench.UpperCase()) bench.Click("IDC_UPPERCASE");
    return steps;
}

struct NumberResult {
    std::string_view number;
    double cli = 0;  // median seconds of the CLI streaming the words to /dev/null
    std::vector<Step> steps;
};

void Print(const std::vector<NumberResult>& results) {
    std::printf("\n%-11s %7s %10s %7s %9s %9s %7s %9s %9s\n", "step", "digits", "words", "rounds",
                "first s", "median s", "xCLI", "peak +MB", "VmHWM MB");
    for (const NumberResult& r : results) {
        const std::size_t words = WordCountOf(r.number);
        std::printf("%-11s %7zu %10zu %7d %9s %9.3f %7.1f %9s %9s\n", "CLI", r.number.size(), words,
                    kCliRuns, "-", r.cli, 1.0, "-", "-");
        for (const Step& s : r.steps) {
            const double t = Median(s.seconds);
            std::printf("%-11s %7zu %10zu %7zu %9.3f %9.3f %7.1f %9.1f %9.1f\n", s.name.c_str(),
                        r.number.size(), words, s.seconds.size(), s.seconds.front(), t, t / r.cli,
                        s.peakGrowth / 1e6, s.peak / 1e6);
        }
    }
    std::printf("\n");
    for (const NumberResult& r : results) {
        const Step& words = r.steps.front();
        if (r.number == kGoalNumber) {
            const double ratio = Median(words.seconds) / r.cli;
            std::printf(
                "Words on %zu letter digits: %.3f s / CLI %.3f s = %.1fx (goal: under %.0fx) %s\n",
                r.number.size(), Median(words.seconds), r.cli, ratio, kWordsToCliGoal,
                ratio < kWordsToCliGoal ? "MET" : "MISSED");
        }
        if (r.number == kPeakNumber) {
            const double f3 = Median(r.steps[3].seconds);
            const double paintMore = Median(r.steps[5].seconds) - Median(r.steps[4].seconds);
            std::printf("F3 on %zu letter digits: %.3f s (goal: under 0.2 s) %s\n", r.number.size(),
                        f3, f3 < 0.2 ? "MET" : "MISSED");
            std::printf("Painting the marked rows: %+.3f ms against plain (goal: under 1 ms) %s\n",
                        paintMore * 1e3, paintMore < 1e-3 ? "MET" : "MISSED");
            std::printf("Words on %zu letter digits: VmHWM %.0f MB (goal: under %.0f MB) %s\n",
                        r.number.size(), words.peak / 1e6, kPeakGoalBytes / 1e6,
                        words.peak < kPeakGoalBytes ? "MET" : "MISSED");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QApplication qt(argc, argv);
    try {
        // The CLI first, while this process is small.
        std::vector<std::string_view> numbers(std::begin(kNumbers), std::end(kNumbers));
        if (argc > 2) numbers.assign(argv + 2, argv + argc);
        std::vector<NumberResult> results;
        for (std::string_view number : numbers)
            results.push_back({number, CliMedian(TALLAMOR_CLI_PATH, number, kCliRuns), {}});

        Bench bench;
        bench.Words("23");  // first-use costs (fonts, cursors) out of the way
        for (NumberResult& r : results) {
            std::printf("%s (%zu letter digits)...\n", std::string(r.number).c_str(),
                        r.number.size());
            std::fflush(stdout);
            r.steps = RunNumber(bench, r.number, rounds);
        }
        Print(results);
        RunSpellingsSteps(bench.Dialog(), rounds);
        Check(true, "the Spellings window", bench);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dialog_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
