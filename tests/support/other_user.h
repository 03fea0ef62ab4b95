#pragma once
// A second user for tests of permissions and ownership. Root ignores folder
// permissions, so a test run by root gives its files to this user and acts
// as them; a test run by anyone else is already bound by permissions.

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace tallamor::testing_support {

// nobody: a real account on Debian that owns nothing a test could disturb.
inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

inline bool IsRoot() {
    return ::geteuid() == 0;
}

// Gives path (not a link's target) to the other user when run by root.
inline void GiveToOtherUserIfRoot(const std::filesystem::path& path) {
    if (IsRoot() && ::lchown(path.c_str(), kOtherUser, kOtherGroup) != 0) {
        throw std::filesystem::filesystem_error("lchown", path,
                                                std::error_code(errno, std::generic_category()));
    }
}

// A writable file holding bytes in a folder no one may write to (the other
// user's, when run by root): the folder of path.parent_path(), made here.
inline void MakeWritableFileInReadOnlyFolder(const std::filesystem::path& path,
                                             const std::string& bytes) {
    const std::filesystem::path folder = path.parent_path();
    std::filesystem::create_directory(folder);
    std::ofstream(path, std::ios::binary) << bytes;
    GiveToOtherUserIfRoot(path);
    GiveToOtherUserIfRoot(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
}

// Acts as the other user for the scope when run by root; nothing otherwise.
class ActAsOtherUserIfRoot {
  public:
    ActAsOtherUserIfRoot() : acting_(IsRoot()) {
        if (acting_ && (::setegid(kOtherGroup) != 0 || ::seteuid(kOtherUser) != 0)) {
            throw std::system_error(errno, std::generic_category(), "acting as another user");
        }
    }
    ~ActAsOtherUserIfRoot() {  // a test process that cannot be root again must not go on
        if (acting_ && (::seteuid(0) != 0 || ::setegid(0) != 0)) std::abort();
    }
    ActAsOtherUserIfRoot(const ActAsOtherUserIfRoot&) = delete;
    ActAsOtherUserIfRoot& operator=(const ActAsOtherUserIfRoot&) = delete;

  private:
    bool acting_;
};

}  // namespace tallamor::testing_support
