#pragma once
// One line of progress on standard error while rank or find works through a
// long list: the numbers done, the rate, and the time left when the input's
// size is known (a file, not a pipe). Only on a terminal and without
// --quiet; only once the run has lasted a second, redrawn a few times a
// second, and taken off the terminal before any other message and at the end.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirstAfter{1000};
    static constexpr std::chrono::milliseconds kRedrawEvery{200};

    // shown: whether a line may be shown at all (a terminal, no --quiet).
    ProgressLine(std::ostream& out, bool shown, Clock::time_point start = Clock::now());
    ~ProgressLine() { Clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether Update would draw now: what it shows need not be gathered before.
    bool Due(Clock::time_point now = Clock::now()) const;
    // After numbers handled, with bytesRead of the input's totalBytes read
    // (totalBytes 0: not known).
    void Update(std::size_t numbers, std::uint64_t bytesRead, std::uint64_t totalBytes,
                Clock::time_point now = Clock::now());
    // Takes the line off the terminal.
    void Clear();

  private:
    std::ostream& out_;
    bool shown_;
    Clock::time_point start_;
    Clock::time_point drawn_{};
    bool onScreen_ = false;
};

// The line's text: "1,234,567 numbers, 105,000 a second, about 12 s left".
std::string ProgressText(std::size_t numbers, double seconds, std::uint64_t bytesRead,
                         std::uint64_t totalBytes);
