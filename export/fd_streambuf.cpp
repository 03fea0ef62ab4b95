/*
 * Gathers stream output in one buffer and passes it to write(2), reserving disk space for each
 * piece first if asked to. A write that does not fit, or a sync, makes Flush send the pending
 * bytes through WriteOut. The first errno kept in error_ makes every later WriteOut fail at once,
 * until Attach clears it.
 */
#include "fd_streambuf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tallamor {

FdStreamBuf::FdStreamBuf(int fd) : buffer_(kBufferBytes) {
    Attach(fd);
}

void FdStreamBuf::Attach(int fd) {
    fd_ = fd;
    error_ = 0;
    written_ = 0;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool FdStreamBuf::WriteOut(const char* data, std::size_t size) {
    if (error_ != 0) return false;
    if (reserve_ && size > 0) {
        int reserved = 0;
        do {
            reserved = ::fallocate(fd_, 0, static_cast<off_t>(written_), static_cast<off_t>(size));
        } while (reserved != 0 && errno == EINTR);
        // A file system that cannot reserve space is written without.
        if (reserved != 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) {
            // Stays off for later pieces, even after another Attach; this piece goes on to the
            // write loop.
            reserve_ = false;
        } else if (reserved != 0) {
            error_ = errno;
            return false;
        }
    }
    // write(2) may take only part of a piece, so the loop goes on from the first byte not taken.
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool FdStreamBuf::Flush() {
    const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied after a failure too, so those bytes are not tried again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

std::streambuf::int_type FdStreamBuf::overflow(int_type ch) {
    if (!Flush()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize FdStreamBuf::xsputn(const char* data, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    // With 60,000 of 65,536 bytes used, 5,000 more are just copied; 10,000 flush first and are
    // then copied; 70,000 flush and go straight to WriteOut.
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(size));
        return count;
    }
    if (!Flush()) return 0;
    if (size >= buffer_.size()) return WriteOut(data, size) ? count : 0;
    std::memcpy(pptr(), data, size);
    pbump(static_cast<int>(size));
    return count;
}

int FdStreamBuf::sync() {
    return Flush() ? 0 : -1;
}

}  // namespace tallamor
