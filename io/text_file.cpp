#include "text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallamor {

namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// Whether a pipe opened without blocking sends something (bytes, or its end)
// in time. A FIFO that no program has opened for writing never does.
bool PipeSends(int fd) {
    pollfd ready{fd, POLLIN, 0};
    int n;
    do {
        n = ::poll(&ready, 1, kPipeWaitMilliseconds);
    } while (n < 0 && errno == EINTR);  // a signal cut the wait short
    return n > 0;
}

// Room for more text: twice as much, but never more than limit, so that a
// pipe's text takes at most limit bytes, and one and a half times that while
// it moves.
void Grow(std::string& text, std::size_t limit) {
    std::string bigger;
    bigger.reserve(std::min(limit, 2 * text.capacity()));
    bigger.append(text);
    text.swap(bigger);
}

// Reads to the end, but never more than maxBytes and one byte, the byte that
// tells the input is too large.
TextFile ReadAll(int fd, std::size_t sizeHint, std::size_t maxBytes) {
    constexpr std::size_t kChunk = 1 << 20;
    const std::size_t limit = maxBytes + 1;
    TextFile file;
    file.text.reserve(std::min(limit, sizeHint + 1));  // + 1: room to see the end
    for (;;) {
        const std::size_t old = file.text.size();
        if (old == limit) return {ReadStatus::TooLarge, 0, {}};
        if (old == file.text.capacity()) Grow(file.text, limit);
        const std::size_t want = std::min({kChunk, file.text.capacity() - old, limit - old});
        file.text.resize(old + want);
        const ssize_t n = ::read(fd, file.text.data() + old, want);
        if (n < 0 && errno == EINTR) {
            file.text.resize(old);
            continue;
        }
        if (n < 0) return {ReadStatus::CannotRead, errno, {}};
        file.text.resize(old + static_cast<std::size_t>(n));
        if (n == 0) return file;
        if (std::memchr(file.text.data() + old, '\0', static_cast<std::size_t>(n)) != nullptr) {
            return {ReadStatus::NotText, 0, {}};
        }
    }
}

}  // namespace

TextFile ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits until some program opens it
    // for writing: forever when none does.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return {ReadStatus::CannotOpen, errno, {}};

    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {ReadStatus::CannotRead, errno, {}};
    std::size_t sizeHint = 1 << 16;
    if (S_ISREG(info.st_mode)) {
        if (static_cast<std::size_t>(info.st_size) > maxBytes) return {ReadStatus::TooLarge, 0, {}};
        sizeHint = static_cast<std::size_t>(info.st_size);
    } else if (S_ISDIR(info.st_mode)) {
        return {ReadStatus::CannotRead, EISDIR, {}};
    } else if (!S_ISFIFO(info.st_mode)) {
        return {ReadStatus::NotText, 0, {}};  // a device: /dev/zero, a terminal
    } else if (!PipeSends(fd.get())) {
        return {ReadStatus::NoData, 0, {}};
    }
    // A pipe that sends has a writer: from here on, wait for it as any reader
    // of a pipe does.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return {ReadStatus::CannotRead, errno, {}};
    return ReadAll(fd.get(), sizeHint, maxBytes);
}

std::string WordListReadMessage(const std::filesystem::path& path, const TextFile& file,
                                std::string_view what) {
    const std::string the = "the " + std::string(what) + " " + path.string();
    const std::string The = "The " + std::string(what) + " " + path.string();
    switch (file.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::CannotOpen:
        case ReadStatus::CannotRead:
            return "Cannot read " + the + ": " + std::strerror(file.error);
        case ReadStatus::NotText:
            return The + " is not a text file";
        case ReadStatus::TooLarge:
            return The + " is larger than " + std::to_string(kMaxWordFileBytes >> 20) + " MB";
        case ReadStatus::NoData:
            return The + " is a pipe that sent nothing within " +
                   std::to_string(kPipeWaitMilliseconds / 1000) + " s";
    }
    return {};
}

}  // namespace tallamor
