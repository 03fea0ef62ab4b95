#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace tallamor {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;
static_assert(kBlockBytes > 2 * kMaxLineBytes);

}  // namespace

LineReader::LineReader(int fd) : fd_(fd), buffer_(kBlockBytes) {}

LineReader::Status LineReader::Take(std::size_t lineEnd, std::size_t next) {
    ++number_;
    tooLong_ = skipping_;
    if (skipping_) {
        line_ = kept_;
        skipping_ = false;
    } else {
        // A long line that fits in a block is cut all the same.
        tooLong_ = lineEnd - begin_ > kMaxLineBytes;
        line_ =
            std::string_view(buffer_.data() + begin_, std::min(lineEnd - begin_, kMaxLineBytes));
    }
    begin_ = next;
    return Status::Line;
}

std::string_view LineReader::Ahead() const {
    if (skipping_) return {};
    return std::string_view(buffer_.data() + begin_, end_ - begin_);
}

void LineReader::Skip(std::size_t bytes, std::size_t lines) {
    begin_ += bytes;
    number_ += lines;
}

LineReader::Status LineReader::Next() {
    for (;;) {
        const void* found = std::memchr(buffer_.data() + begin_, '\n', end_ - begin_);
        if (found != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
            return Take(at, at + 1);
        }
        if (atEnd_) {
            if (begin_ < end_ || skipping_) return Take(end_, end_);
            return Status::End;
        }
        if (!skipping_ && end_ - begin_ > kMaxLineBytes) {
            skipping_ = true;
            kept_.assign(buffer_.data() + begin_, kMaxLineBytes);
        }
        if (skipping_) {
            begin_ = end_ = 0;
        } else {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return Status::Error;
        }
        if (n == 0) atEnd_ = true;
        end_ += static_cast<std::size_t>(n);
    }
}

}  // namespace tallamor
