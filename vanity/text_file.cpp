#include "text_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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

}  // namespace

TextFile ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes) {
    constexpr std::size_t kChunk = 1 << 16;
    TextFile file;
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return {ReadStatus::CannotOpen, errno, {}};

    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode)) {
        if (static_cast<std::size_t>(info.st_size) > maxBytes) return {ReadStatus::TooLarge, 0, {}};
        file.text.reserve(static_cast<std::size_t>(info.st_size) + kChunk);
    }
    for (;;) {
        const std::size_t old = file.text.size();
        file.text.resize(old + kChunk);
        const ssize_t n = ::read(fd.get(), file.text.data() + old, kChunk);
        if (n < 0 && errno == EINTR) {
            file.text.resize(old);
            continue;
        }
        if (n < 0) return {ReadStatus::CannotRead, errno, {}};
        file.text.resize(old + static_cast<std::size_t>(n));
        if (n == 0) break;
        if (std::memchr(file.text.data() + old, '\0', static_cast<std::size_t>(n)) != nullptr) {
            return {ReadStatus::NotText, 0, {}};
        }
        if (file.text.size() > maxBytes) return {ReadStatus::TooLarge, 0, {}};
    }
    return file;
}

std::string WordListReadMessage(const std::filesystem::path& path, const TextFile& file) {
    const std::string name = path.string();
    switch (file.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::CannotOpen:
        case ReadStatus::CannotRead:
            return "Cannot read the word list " + name + ": " + std::strerror(file.error);
        case ReadStatus::NotText:
            return "The word list " + name + " is not a text file";
        case ReadStatus::TooLarge:
            return "The word list " + name + " is larger than " +
                   std::to_string(kMaxWordFileBytes >> 20) + " MB";
    }
    return {};
}

}  // namespace tallamor
