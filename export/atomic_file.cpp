#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <string>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace tallamor {
namespace {

// As many links as the kernel follows in one path; more means a loop.
constexpr int kMaxLinks = 40;

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The kernel's fs.protected_symlinks rule for following a link in a folder.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & kShared) != kShared) return true;
    return link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// At most `bytes` bytes of name, not cutting a UTF-8 character in two.
std::string Prefix(const std::string& name, long bytes) {
    if (bytes <= 0) return {};
    std::size_t cut = std::min(name.size(), static_cast<std::size_t>(bytes));
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return name.substr(0, cut);
}

// Gives a replacement file the owner, group and mode of the file it
// replaces, as far as the process may: root keeps another user's file
// theirs; a user keeps at least the group when a member of it.
void KeepOwnerAndMode(int fd, const struct stat& original) {
    if (::fchown(fd, original.st_uid, original.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), original.st_gid) != 0) {
        // The new file stays the process's own.
    }
    ::fchmod(fd, original.st_mode & 07777);  // after fchown, which may clear set-id bits
}

// Makes a rename in the file's folder durable. The save has succeeded by
// now: the file is complete under its name either way, so a folder that
// cannot be synced (some file systems refuse) changes nothing to report.
void SyncFolderOf(const std::filesystem::path& file) {
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    static_cast<void>(::fsync(folder));
    ::close(folder);
}

}  // namespace

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::FollowLinks() {
    for (int hops = 0;; ++hops) {
        if (!target_.has_filename()) return false;
        struct stat link {};
        if (::lstat(target_.c_str(), &link) != 0) return errno == ENOENT;  // a new file
        if (!S_ISLNK(link.st_mode)) return true;
        struct stat folder {};
        if (hops == kMaxLinks || ::stat(FolderOf(target_).c_str(), &folder) != 0 ||
            !MayFollow(link, folder)) {
            return false;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target_, ec);
        if (ec) return false;
        target_ = next.is_absolute() ? next : target_.parent_path() / next;
    }
}

bool AtomicFile::CreateTemporary() {
    const fs::path folder = FolderOf(target_);
    long maxName = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (maxName <= 0) maxName = NAME_MAX;
    // Hidden and named after the target, cut so that it fits wherever the
    // target's name does: "." and ".tmp-" with at most ten digits.
    constexpr long kSuffixBytes = 5 + 10;
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = ".";  // built step by step: GCC 12 warns falsely on "." + string
        name += Prefix(target_.filename().string(), maxName - 1 - kSuffixBytes);
        name += ".tmp-";
        name += std::to_string(random());
        temporary_ = folder / name;
        fd_ = ::open(temporary_.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return true;
        if (errno != EEXIST) break;
    }
    const int error = errno;
    temporary_.clear();
    errno = error;
    return false;
}

bool AtomicFile::Open() {
    if (fd_ >= 0 || !FollowLinks()) return false;

    // An existing target must be a regular file the process may write. No
    // link is followed here (one planted since is refused), and a FIFO without
    // a reader fails at once instead of blocking.
    const int existing =
        ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat original {};
    if (existing < 0 && errno != ENOENT) return false;
    if (existing >= 0 && (::fstat(existing, &original) != 0 || !S_ISREG(original.st_mode))) {
        ::close(existing);
        return false;
    }

    if (CreateTemporary()) {
        if (existing >= 0) {
            KeepOwnerAndMode(fd_, original);
            ::close(existing);
        }
    } else if (existing >= 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        fd_ = existing;  // a folder that cannot be written to: write the file in place
        inPlace_ = true;
        oldSize_ = original.st_size;
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        buffer_.ReserveBeforeWriting();
    } else {
        if (existing >= 0) ::close(existing);
        return false;
    }
    buffer_.Attach(fd_);
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0) return false;
    bool written = buffer_.Flush();
    // In place, the old file's tail beyond the new content goes.
    if (written && inPlace_) written = ::ftruncate(fd_, static_cast<off_t>(buffer_.Written())) == 0;
    // On the disk before it takes the old file's place: a crash after the
    // rename must find the new bytes, not an empty file.
    if (written) written = ::fdatasync(fd_) == 0;
    if (!written) {
        Discard();
        return false;
    }
    bool done = ::close(std::exchange(fd_, -1)) == 0;
    if (done && !inPlace_) done = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!done) {
        Discard();
        return false;
    }
    temporary_.clear();
    if (!inPlace_) SyncFolderOf(target_);
    return true;
}

void AtomicFile::Discard() {
    if (fd_ >= 0) {
        if (inPlace_) {
            // Nothing written: the old bytes are all there, and a reservation
            // that grew the file is undone. Otherwise the file keeps what was
            // written, and none of the old file's tail after it.
            const off_t keep =
                buffer_.Written() == 0 ? oldSize_ : static_cast<off_t>(buffer_.Written());
            struct stat now {};
            if (::fstat(fd_, &now) == 0 && now.st_size != keep && ::ftruncate(fd_, keep) != 0) {
                // Nothing more can be done for the file.
            }
        }
        ::close(std::exchange(fd_, -1));
    }
    buffer_.Attach(-1);
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

}  // namespace tallamor
