// The result list with millions of entries: the real dialog offscreen, its
// list box filled through AddString in ascending order, every entry re-cased
// in place (GetText, DeleteString, InsertString at the same index, as Upper
// Case does) and every entry read back through GetText. Each step is timed
// (median of the rounds) and its memory taken from /proc/self/status; the
// same words streamed by tallamor-cli to /dev/null are the yardstick.
//
// Goals on 14,348,907 entries: every step within 10 times the CLI's time,
// and the stored list under 40 bytes an entry.
//
// Usage: list_bench [ROUNDS]   (default 3)

#include <QApplication>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "dialog_session.h"
#include "keypad_dlg.h"
#include "keypad_engine.h"
#include "recording_ui.h"

namespace {

using namespace tallamor;
namespace fs = std::filesystem;

constexpr std::string_view kNumber13 = "2345678923456";
constexpr std::string_view kNumber15 = "234567892345678";

constexpr double kStepToCliGoal = 10.0;
constexpr double kBytesPerEntryGoal = 40.0;
constexpr int kCliRuns = 3;

// The dialog, lower case and without tones. Nothing here should ask the user
// anything: a message box means a failed step.
class OpenDialog {
  public:
    OpenDialog() {
        session_.WriteOptions({.touchTones = false, .upperCase = false});
        session_.Open();
    }
    CKeypadDlg& Dialog() { return *session_.Dialog(); }
    void ThrowOnMessageBox() const {
        if (!ui_.boxes.empty()) {
            throw std::runtime_error("unexpected message box: " + ui_.boxes.front().text);
        }
    }

  private:
    RecordingUi ui_;
    RecordingSound sound_;
    DialogSession session_{ui_, sound_};
};

struct Step {
    const char* name;
    std::vector<double> seconds;
    double peakGrowth = 0;  // VmHWM after the step less VmRSS before it, first round
    double kept = 0;        // VmRSS after the step less VmRSS before it, first round
};

// Times fn; the memory figures are taken on the first round only, when the
// process meets this size for the first time.
template <class Fn>
void Measure(Step& step, Fn&& fn) {
    const bool first = step.seconds.empty();
    if (first && !ResetPeakMemory()) throw std::runtime_error("cannot reset the peak memory");
    const double before = StatusBytes("VmRSS");
    const double start = Seconds();
    fn();
    step.seconds.push_back(Seconds() - start);
    if (first) {
        step.peakGrowth = StatusBytes("VmHWM") - before;
        step.kept = StatusBytes("VmRSS") - before;
    }
}

struct SizeResult {
    std::size_t entries = 0;
    double cli = 0;
    std::vector<Step> steps;
    double storeBytes = 0;
    double rssBytes = 0;
};

SizeResult RunSize(OpenDialog& open, std::string_view number, double cli, int rounds) {
    // The finished words, made before any timing.
    const GeneratedWords generated = GenerateWords(number);
    WordList words;
    words.reserve(generated.words.size(), number.size());
    for (std::string_view word : generated.words) {
        words.push_back(FinishWord(word, false, generated.dashPosition));
    }
    const int count = static_cast<int>(words.size());

    SizeResult result;
    result.entries = words.size();
    result.cli = cli;
    result.steps = {{"AddString", {}}, {"re-case", {}}, {"GetText", {}}};
    CListBox& list = open.Dialog().m_lstResults;
    for (int round = 0; round < rounds; ++round) {
        list.ResetContent();
        const double empty = StatusBytes("VmRSS");
        Measure(result.steps[0], [&] {
            for (std::string_view word : words) list.AddString(word);
        });
        if (list.GetCount() != count) throw std::runtime_error("AddString lost entries");
        if (round == 0) {
            result.storeBytes = static_cast<double>(list.MemoryUsed());
            result.rssBytes = StatusBytes("VmRSS") - empty;
        }
        Measure(result.steps[1], [&] {
            std::string text;
            for (int i = 0; i < list.GetCount(); ++i) {
                list.GetText(i, text);
                list.DeleteString(i);
                ToUpperAscii(text);
                list.InsertString(i, text);
            }
        });
        std::size_t bytes = 0;
        Measure(result.steps[2], [&] {
            std::string text;
            for (int i = 0; i < count; ++i) {
                list.GetText(i, text);
                bytes += text.size();
            }
        });
        if (bytes != words.size() * words.width()) throw std::runtime_error("GetText lost bytes");
        if (round == 0) {
            // Checked once, outside the timing: every entry is its word upper-cased.
            std::string upper;
            for (int i = 0; i < count; ++i) {
                upper = words[static_cast<std::size_t>(i)];
                ToUpperAscii(upper);
                if (list.GetTextView(i) != upper) {
                    throw std::runtime_error("entries read back differ");
                }
            }
        }
    }
    list.ResetContent();
    open.Dialog().PublishViews();
    return result;
}

void Print(const std::vector<SizeResult>& results) {
    std::printf("\n%-10s %10s %7s %9s %9s %7s %10s %10s\n", "step", "entries", "rounds", "first s",
                "median s", "xCLI", "peak +MB", "kept +MB");
    for (const SizeResult& r : results) {
        std::printf("%-10s %10zu %7d %9s %9.3f %7s %10s %10s\n", "CLI", r.entries, kCliRuns, "-",
                    r.cli, "1.0", "-", "-");
        for (const Step& s : r.steps) {
            const double t = Median(s.seconds);
            std::printf("%-10s %10zu %7zu %9.3f %9.3f %7.1f %10.1f %10.1f\n", s.name, r.entries,
                        s.seconds.size(), s.seconds.front(), t, t / r.cli, s.peakGrowth / 1e6,
                        s.kept / 1e6);
        }
        std::printf("%-10s %10zu   store %.1f bytes/entry (MemoryUsed), %.1f bytes/entry (VmRSS)\n",
                    "list", r.entries, r.storeBytes / static_cast<double>(r.entries),
                    r.rssBytes / static_cast<double>(r.entries));
    }
    const SizeResult& big = results.back();
    std::printf("\nGoals on %zu entries:\n", big.entries);
    for (const Step& s : big.steps) {
        const double ratio = Median(s.seconds) / big.cli;
        std::printf("  %-10s %.3f s / CLI %.3f s = %.1fx (goal: under %.0fx) %s\n", s.name,
                    Median(s.seconds), big.cli, ratio, kStepToCliGoal,
                    ratio < kStepToCliGoal ? "MET" : "MISSED");
    }
    const double perEntry = big.storeBytes / static_cast<double>(big.entries);
    std::printf("  stored list %.1f bytes/entry (goal: under %.0f) %s\n", perEntry,
                kBytesPerEntryGoal, perEntry < kBytesPerEntryGoal ? "MET" : "MISSED");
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
        const double cli13 = CliMedian(TALLAMOR_CLI_PATH, kNumber13, kCliRuns);
        const double cli15 = CliMedian(TALLAMOR_CLI_PATH, kNumber15, kCliRuns);
        OpenDialog open;
        std::vector<SizeResult> results;
        for (auto [number, cli] : {std::pair{kNumber13, cli13}, std::pair{kNumber15, cli15}}) {
            std::printf("%s (%zu letter digits)...\n", std::string(number).c_str(), number.size());
            std::fflush(stdout);
            results.push_back(RunSize(open, number, cli, rounds));
            open.ThrowOnMessageBox();
        }
        Print(results);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "list_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
