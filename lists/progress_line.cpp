#include "progress_line.h"

#include <cmath>

namespace {

// 1234567 -> 1,234,567
std::string Grouped(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Duration(double seconds) {
    const auto whole = static_cast<std::uint64_t>(std::ceil(seconds));
    if (whole < 60) return std::to_string(whole) + " s";
    if (whole < 3600)
        return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
    return std::to_string(whole / 3600) + " h " + std::to_string(whole % 3600 / 60) + " min";
}

}  // namespace

std::string ProgressText(std::size_t numbers, double seconds, std::uint64_t bytesRead,
                         std::uint64_t totalBytes) {
    std::string text = Grouped(numbers) + (numbers == 1 ? " number" : " numbers");
    if (seconds > 0) {
        text += ", " + Grouped(static_cast<std::uint64_t>(static_cast<double>(numbers) / seconds)) +
                " a second";
    }
    if (totalBytes > 0 && bytesRead > 0 && bytesRead <= totalBytes) {
        const double left =
            seconds * static_cast<double>(totalBytes - bytesRead) / static_cast<double>(bytesRead);
        text += ", about " + Duration(left) + " left";
    }
    return text;
}

ProgressLine::ProgressLine(std::ostream& out, bool shown, Clock::time_point start)
    : out_(out), shown_(shown), start_(start) {}

bool ProgressLine::Due(Clock::time_point now) const {
    return shown_ && now - start_ >= kFirstAfter && (!onScreen_ || now - drawn_ >= kRedrawEvery);
}

void ProgressLine::Update(std::size_t numbers, std::uint64_t bytesRead, std::uint64_t totalBytes,
                          Clock::time_point now) {
    if (!Due(now)) return;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    // \r and erase to the end of the line: each line drawn over the last.
    out_ << "\r\033[K" << ProgressText(numbers, seconds, bytesRead, totalBytes) << std::flush;
    drawn_ = now;
    onScreen_ = true;
}

void ProgressLine::Clear() {
    if (!onScreen_) return;
    out_ << "\r\033[K" << std::flush;
    onScreen_ = false;
}
