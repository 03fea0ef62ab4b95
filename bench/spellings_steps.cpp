/*
 * Drives a live keypad dialog with synthetic key events and measures how long its Spellings window
 * takes to answer. RunSpellingsSteps acts through Window, which looks the widgets up afresh on
 * each call and turns a wait that runs out into an exception; FreezeMeter watches the event loop
 * during the paste rounds. The waits themselves turn that loop, which is what lets the dialog work
 * between the steps. Measured times are held in seconds and become milliseconds only when printed.
 */
#include "spellings_steps.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "keypad_dlg.h"

namespace {

constexpr double kKeystrokeGoal = 0.050;
constexpr double kOpenGoal = 0.100;
constexpr double kFreezeGoal = 0.050;
constexpr int kWaitMs = 10000;

// The longest gap between the event loop's turns while it runs: a timer that
// asks for a turn every millisecond records how late each one came.
class FreezeMeter : public QObject {
  public:
    FreezeMeter() {
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = clock_.nsecsElapsed();
            // Turns at 1, 3 and 60 ms leave 57 ms here. The gap before the first turn counts from
            // Start, because last_ begins at 0 on the clock started there.
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void Start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double Stop() {
        timer_.stop();
        return static_cast<double>(longest_) / 1e9;
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

class Window {
  public:
    explicit Window(CKeypadDlg& dialog) : dialog_(dialog) {}

    QPlainTextEdit* Entry() const {
        return dialog_.GetSafeHwnd()->findChild<QPlainTextEdit*>("IDC_NUMBER");
    }
    QDialog* Spellings() const {
        // Only a visible window counts, so one that was closed but still exists as a child is
        // passed over.
        for (auto* window : dialog_.GetSafeHwnd()->findChildren<QDialog*>()) {
            if (window->isVisible() && window->windowTitle() == "Spellings") return window;
        }
        return nullptr;
    }
    std::string Status() const {
        QDialog* window = Spellings();
        auto* status = window ? window->findChild<QLabel*>("status") : nullptr;
        // Without a window or its label this is empty, which the wait below takes as not there yet
        // rather than as an error.
        return status ? status->text().toStdString() : "";
    }
    // Until the window shows the spellings of number (as the status names it).
    void WaitForSpellingsOf(const std::string& number) const {
        const std::string shown = "Spellings of " + number + ", best first:";
        // qWaitFor handles events between its checks, so the window can go on filling while this
        // waits. The match is exact: number must be written just as the status line repeats it.
        if (!QTest::qWaitFor([&] { return Status() == shown; }, kWaitMs))
            throw std::runtime_error("the window shows \"" + Status() + "\" for " + number);
    }
    void Open() const {
        // The key reaches the dialog only while it is the active window.
        QWidget* main = dialog_.GetSafeHwnd();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            throw std::runtime_error("the dialog is not active");
        QTest::keyClick(Entry(), Qt::Key_B, Qt::ControlModifier);
        // Looked up right after the key, with no wait: the key's handler must have shown the
        // window by the time keyClick returns.
        QDialog* window = Spellings();
        if (window == nullptr || !QTest::qWaitForWindowExposed(window))
            throw std::runtime_error("Ctrl+B showed no Spellings window");
        // repaint paints at once instead of queueing an update, so the painting falls within the
        // time the caller takes.
        window->repaint();
    }
    void Close() const {
        if (QDialog* window = Spellings()) window->close();
    }

  private:
    CKeypadDlg& dialog_;
};

// Repeats the pattern, so Digits(12) is "234567892323" and a shorter result is always the start of
// a longer one. It holds no 0 or 1, the keys without letters.
std::string Digits(std::size_t count) {
    const std::string pattern = "2345678923";
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += pattern[i % pattern.size()];
    return digits;
}

// seconds must not be empty. The first round has a column of its own because it can carry costs
// that later rounds don't.
void PrintRow(const char* step, std::size_t digits, const std::vector<double>& seconds) {
    std::printf("%-22s %7zu %7zu %9.1f %9.1f %9.1f\n", step, digits, seconds.size(),
                seconds.front() * 1e3, Median(seconds) * 1e3,
                *std::max_element(seconds.begin(), seconds.end()) * 1e3);
}

// The goal is a strict limit: a time equal to it is MISSED.
void PrintGoal(const char* what, double measured, double goal) {
    std::printf("%s: %.1f ms (goal: under %.0f ms) %s\n", what, measured * 1e3, goal * 1e3,
                measured < goal ? "MET" : "MISSED");
}

}  // namespace

// rounds must be at least 1, since the tables and goals read the first and largest entries of what
// the rounds collect.
void RunSpellingsSteps(CKeypadDlg& dialog, int rounds) {
    const Window window(dialog);
    const std::string number = "1-800-356-9377";
    dialog.m_edtNumber.SetWindowText(number);
    QApplication::processEvents();

    // Opening: the window shown and painted, then its first rows; the first
    // round loads the words.
    std::vector<double> shown, firstRows;
    for (int round = 0; round < rounds; ++round) {
        const double start = Seconds();
        window.Open();
        shown.push_back(Seconds() - start);
        window.WaitForSpellingsOf(number);
        // Taken from the same start as shown, so this figure includes the opening.
        firstRows.push_back(Seconds() - start);
        window.Close();
        // Lets events left over from closing run now, outside the next round's time.
        QApplication::processEvents();
    }
    // Stays open for the keystroke and paste rounds, which wait on its status line.
    window.Open();
    window.WaitForSpellingsOf(number);

    // A keystroke: the last digit typed into the entry field, until its
    // number's spellings are shown.
    std::vector<std::pair<std::size_t, std::vector<double>>> keystrokes;
    for (std::size_t digits : {std::size_t{10}, std::size_t{20}, std::size_t{30}}) {
        const std::string full = Digits(digits);
        std::vector<double> seconds;
        // At least five rounds, even when fewer were asked for.
        for (int round = 0; round < std::max(rounds, 5); ++round) {
            dialog.m_edtNumber.SetWindowText(full.substr(0, digits - 1));
            // The shorter number's search has to finish before the clock starts. For 10 digits,
            // "234567892" is answered first, and only the typed 3 is timed.
            window.WaitForSpellingsOf(full.substr(0, digits - 1));
            window.Entry()->setFocus();
            // The digit must land behind the others, or the number would differ from full and the
            // wait would run out.
            window.Entry()->moveCursor(QTextCursor::End);
            const double start = Seconds();
            QTest::keyClick(window.Entry(), full.back());
            window.WaitForSpellingsOf(full);
            seconds.push_back(Seconds() - start);
        }
        keystrokes.emplace_back(digits, std::move(seconds));
    }

    // A 990-digit paste and ten keystrokes after it, a little apart, while
    // the event loop is watched; until the 1,000 digits' spellings are shown.
    std::vector<double> freezes, answered;
    for (int round = 0; round < rounds; ++round) {
        const std::string full = Digits(1000);
        dialog.m_edtNumber.SetWindowText("");
        QApplication::processEvents();
        QApplication::clipboard()->setText(QString::fromStdString(full.substr(0, 990)));
        window.Entry()->setFocus();
        FreezeMeter meter;
        meter.Start();
        const double start = Seconds();
        QTest::keyClick(window.Entry(), Qt::Key_V, Qt::ControlModifier);
        for (std::size_t i = 990; i < full.size(); ++i) {
            // Turns the event loop, so the meter's timer can fire between keys. The ten waits put
            // at least 200 ms into the answered time.
            QTest::qWait(20);
            QTest::keyClick(window.Entry(), full[i]);
        }
        window.WaitForSpellingsOf(full);
        answered.push_back(Seconds() - start);
        freezes.push_back(meter.Stop());
    }
    window.Close();

    std::printf("\n%-22s %7s %7s %9s %9s %9s\n", "Spellings window", "digits", "rounds", "first ms",
                "median ms", "max ms");
    PrintRow("open: shown", 11, shown);
    PrintRow("open: first rows", 11, firstRows);
    for (const auto& [digits, seconds] : keystrokes) PrintRow("keystroke", digits, seconds);
    PrintRow("paste: longest freeze", 1000, freezes);
    PrintRow("paste: answered", 1000, answered);
    std::printf("\n");
    PrintGoal("Opening the window (shown, median)", Median(shown), kOpenGoal);
    PrintGoal("Opening the window, first time, until its rows", firstRows.front(), kOpenGoal);
    double slowest = 0;
    // Each length is judged by its own median, and the worst of the three counts.
    for (const auto& entry : keystrokes) slowest = std::max(slowest, Median(entry.second));
    PrintGoal("A keystroke's spellings, up to 30 digits (slowest median)", slowest, kKeystrokeGoal);
    PrintGoal("Longest freeze while a 1,000-digit paste is searched",
              *std::max_element(freezes.begin(), freezes.end()), kFreezeGoal);
}
