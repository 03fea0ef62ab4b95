#include "number_stream.h"

#include <algorithm>
#include <stdexcept>

#include "ascii_case.h"
#include "number_finder.h"
#include "text_positions.h"

namespace tallamor {

namespace {

constexpr std::size_t kOutBlock = 64 * 1024;
constexpr std::size_t kHeldInMemory = 1 << 20;

[[noreturn]] void SpillFailed() {
    throw std::runtime_error("cannot use a temporary file");
}

}  // namespace

NumberStream::NumberStream(Sink sink, Keypad keypad) : sink_(std::move(sink)), keypad_(keypad) {}

void NumberStream::Feed(std::string_view text) {
    // Bytes of a character cut by the previous piece go first.
    while (!partial_.empty() && !text.empty()) {
        partial_ += text.front();
        text.remove_prefix(1);
        const std::size_t length = CharacterLength(partial_);
        if (length == 0) continue;
        // A complete or broken sequence: its first character counts, the
        // rest of the bytes are read again.
        const std::string rest = partial_.substr(length);
        Take(length == 1 ? partial_.front() : '\x80');
        partial_.clear();
        Feed(rest);  // at most three bytes: no deep recursion
    }
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0) {
            partial_.assign(text);
            return;
        }
        Take(length == 1 ? text.front() : '\x80');
        text.remove_prefix(length);
    }
    if (out_.size() >= kOutBlock) {
        sink_(out_);
        out_.clear();
    }
}

void NumberStream::Take(char c) {
    const std::size_t position = position_++;
    if (c == '-') {
        dashSeen_ = true;
        dash_ = position;
        // Digits before the new dash are final now.
        WriteHeld(std::min(dash_, digits_) - std::min(written_, std::min(dash_, digits_)));
        return;
    }
    const char key = KeyOf(ToLowerAscii(c), keypad_);
    if (key == 0) return;
    const std::size_t index = digits_++;
    if (!dashSeen_ || index < dash_) {
        out_ += key;
        ++written_;
    } else {
        Hold(key);
    }
}

void NumberStream::Hold(char digit) {
    if (!spill_ && held_.size() < kHeldInMemory) {
        held_ += digit;
        return;
    }
    spillTail_ += digit;
    if (spillTail_.size() >= kOutBlock) SpillTail();
}

void NumberStream::SpillTail() {
    if (!spill_) {
        spill_.reset(std::tmpfile());
        if (!spill_) SpillFailed();
        spillRead_ = spillSize_ = 0;
    }
    if (std::fseek(spill_.get(), static_cast<long>(spillSize_), SEEK_SET) != 0 ||
        std::fwrite(spillTail_.data(), 1, spillTail_.size(), spill_.get()) != spillTail_.size())
        SpillFailed();
    spillSize_ += spillTail_.size();
    spillTail_.clear();
}

void NumberStream::WriteHeld(std::size_t count) {
    // Held digits come out in order: memory, the file, then its tail.
    const auto fromString = [&](std::string& from) {
        const std::size_t n = std::min(count, from.size());
        out_.append(from, 0, n);
        from.erase(0, n);
        written_ += n;
        count -= n;
    };
    fromString(held_);
    if (count > 0 && spill_) {
        if (std::fflush(spill_.get()) != 0 ||
            std::fseek(spill_.get(), static_cast<long>(spillRead_), SEEK_SET) != 0)
            SpillFailed();
        char block[64 * 1024];
        while (count > 0 && spillRead_ < spillSize_) {
            const std::size_t want = std::min({count, sizeof block, spillSize_ - spillRead_});
            const std::size_t n = std::fread(block, 1, want, spill_.get());
            if (n != want) SpillFailed();
            out_.append(block, n);
            if (out_.size() >= kOutBlock) {
                sink_(out_);
                out_.clear();
            }
            spillRead_ += n;
            written_ += n;
            count -= n;
        }
        if (spillRead_ == spillSize_) spill_.reset();  // later digits wait in memory again
    }
    if (!spill_) {
        // No file: the tail is the oldest of what waits from here on.
        held_ += spillTail_;
        spillTail_.clear();
        fromString(held_);
    } else {
        fromString(spillTail_);
    }
}

void NumberStream::EndLine() {
    for (char c : partial_) Take(c);  // a sequence cut short: a character a byte
    partial_.clear();
    if (dashSeen_) {
        const std::size_t at = std::min(dash_, digits_);
        WriteHeld(at - std::min(written_, at));
        out_ += '-';
        WriteHeld(digits_ - written_);
    }
    out_ += '\n';
    sink_(out_);
    out_.clear();
    position_ = digits_ = written_ = dash_ = 0;
    dashSeen_ = false;
}

}  // namespace tallamor
