#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fd_streambuf.h"
#include "file_size_limit.h"
#include "other_user.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::ActAsOtherUserIfRoot;
using testing_support::FileSizeLimit;
using testing_support::GiveToOtherUserIfRoot;
using testing_support::IsRoot;
using testing_support::kOtherGroup;
using testing_support::kOtherUser;
using testing_support::MakeWritableFileInReadOnlyFolder;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

using Names = std::set<std::string>;

// Writes bytes in pieces of at most piece bytes (a writer of lines writes
// many small ones), then commits.
bool WriteAndCommit(AtomicFile& file, const std::string& bytes,
                    std::size_t piece = std::string::npos) {
    std::ostream out(&file.Buffer());
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t size = std::min(piece, bytes.size() - at);
        out.write(bytes.data() + at, static_cast<std::streamsize>(size));
    }
    return file.Commit();
}

TEST(AtomicFile, WritesToATemporaryInTheSameFolderUntilCommit) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing target" : "new target");
        TempFolder folder;
        const fs::path target = folder / "results.txt";
        if (existing) WriteFile(target, "old bytes\r\n");

        AtomicFile file(target);
        ASSERT_TRUE(file.Open());
        std::ostream out(&file.Buffer());
        out << "new content\n";
        out.flush();
        Names names = folder.Names();
        names.erase("results.txt");
        EXPECT_EQ(names.size(), 1u) << "the temporary sits next to the target";
        EXPECT_EQ(fs::exists(target) ? ReadFile(target) : "", existing ? "old bytes\r\n" : "");

        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(ReadFile(target), "new content\n");
        EXPECT_EQ(folder.Names(), Names{"results.txt"});
    }
}

TEST(AtomicFile, WithoutCommitLeavesTheTargetAsItWas) {
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "existing target" : "new target");
        TempFolder folder;
        const fs::path target = folder / "results.txt";
        if (existing) WriteFile(target, "old bytes\r\n");
        const Names before = folder.Names();
        {
            AtomicFile file(target);
            ASSERT_TRUE(file.Open());
            std::ostream(&file.Buffer()) << "never committed\n";
        }
        EXPECT_EQ(folder.Names(), before);
        if (existing) {
            EXPECT_EQ(ReadFile(target), "old bytes\r\n");
        }
    }
}

TEST(AtomicFile, FailedWriteLeavesTheTargetAsItWas) {
    // A short write fails only when the buffer is flushed at Commit; a long
    // one fails while writing.
    for (std::size_t size : {std::size_t{5000}, std::size_t{3} << 20}) {
        SCOPED_TRACE(size);
        TempFolder folder;
        const fs::path target = folder / "results.txt";
        WriteFile(target, "old bytes\r\n");
        bool opened = false;
        bool committed = true;
        {
            FileSizeLimit limit(4096);
            AtomicFile file(target);
            opened = file.Open();
            if (opened) committed = WriteAndCommit(file, std::string(size, 'w'));
        }
        ASSERT_TRUE(opened);
        EXPECT_FALSE(committed);
        EXPECT_EQ(ReadFile(target), "old bytes\r\n");
        EXPECT_EQ(folder.Names(), Names{"results.txt"});
    }
}

TEST(AtomicFile, OpenFailsForAMissingFolderOrAFolderTarget) {
    TempFolder folder;
    fs::create_directory(folder / "sub");

    AtomicFile missing(folder / "missing" / "results.txt");
    EXPECT_FALSE(missing.Open());
    AtomicFile directory(folder / "sub");
    EXPECT_FALSE(directory.Open());

    EXPECT_EQ(folder.Names(), Names{"sub"});
    EXPECT_TRUE(fs::is_empty(folder / "sub"));
}

TEST(AtomicFile, OpenFailsForAReadOnlyTargetOrANewFileInAReadOnlyFolder) {
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "old");
    fs::permissions(target, fs::perms(0444));
    GiveToOtherUserIfRoot(target);
    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", fs::perms(0555));
    GiveToOtherUserIfRoot(folder / "locked");
    {
        ActAsOtherUserIfRoot other;
        EXPECT_FALSE(AtomicFile(target).Open());
        EXPECT_FALSE(AtomicFile(folder / "locked" / "results.txt").Open());
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_TRUE(fs::is_empty(folder / "locked"));
    EXPECT_EQ(folder.Names(), (Names{"locked", "results.txt"}));
}

TEST(AtomicFile, KeepsAnExistingTargetsPermissions) {
    for (auto perms : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        SCOPED_TRACE(static_cast<int>(perms));
        TempFolder folder;
        const fs::path target = folder / "results.txt";
        WriteFile(target, "old");
        fs::permissions(target, perms);

        AtomicFile file(target);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(WriteAndCommit(file, "new"));
        EXPECT_EQ(ReadFile(target), "new");
        EXPECT_EQ(fs::status(target).permissions(), perms);
    }
}

TEST(AtomicFile, WritesThroughASymlinkToTheFileItNames) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    const fs::path real = folder / "real" / "results.txt";
    for (const fs::path& linkTarget : {fs::path("real/results.txt"), real}) {
        SCOPED_TRACE(linkTarget);
        WriteFile(real, "old");
        const fs::path link = folder / "link.txt";
        fs::create_symlink(linkTarget, link);

        AtomicFile file(link);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(WriteAndCommit(file, "new"));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), linkTarget);
        EXPECT_EQ(ReadFile(real), "new");
        EXPECT_EQ(folder.Names(), (Names{"link.txt", "real"}));
        EXPECT_EQ(testing_support::ListFolder(folder / "real"), Names{"results.txt"});
        fs::remove(link);
    }
}

// The file a dangling link names is created; the link stays.
TEST(AtomicFile, WritesThroughADanglingSymlink) {
    TempFolder folder;
    const fs::path link = folder / "link.txt";
    fs::create_symlink("missing.txt", link);

    AtomicFile file(link);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(WriteAndCommit(file, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(folder / "missing.txt"), "new");
    EXPECT_EQ(folder.Names(), (Names{"link.txt", "missing.txt"}));
}

// Nothing is created for an empty path, not even a temporary in the current folder.
TEST(AtomicFile, OpenFailsForAnEmptyPath) {
    TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    bool opened = true;
    Names during;
    {
        AtomicFile file("");
        opened = file.Open();
        during = folder.Names();
    }
    fs::current_path(previous);
    EXPECT_FALSE(opened);
    EXPECT_EQ(during, Names{});
}

TEST(AtomicFile, TargetWithoutAFolderIsInTheCurrentFolder) {
    TempFolder folder;
    const fs::path previous = fs::current_path();
    fs::current_path(folder.Path());
    bool committed = false;
    {
        AtomicFile file("results.txt");
        if (file.Open()) committed = WriteAndCommit(file, "here");
    }
    fs::current_path(previous);
    EXPECT_TRUE(committed);
    EXPECT_EQ(ReadFile(folder / "results.txt"), "here");
    EXPECT_EQ(folder.Names(), Names{"results.txt"});
}

// A loop, or a chain longer than the kernel follows, is refused and stays as it was.
TEST(AtomicFile, OpenFailsForALinkLoop) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // name, what it names
    };
    std::vector<std::pair<std::string, std::string>> chain;
    for (std::size_t i = 0; i <= 40; ++i) {
        chain.emplace_back("loopA" + std::string(i, 'x'), "loopA" + std::string(i + 1, 'x'));
    }
    const Case cases[] = {
        {"itself", {{"loopA", "loopA"}}},
        {"two links", {{"loopA", "loopB"}, {"loopB", "loopA"}}},
        {"41 links to a missing file", chain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        for (const auto& [name, to] : c.links) fs::create_symlink(to, folder / name);
        const Names before = folder.Names();

        AtomicFile file(folder / "loopA");
        EXPECT_FALSE(file.Open());

        EXPECT_EQ(folder.Names(), before);
        for (const auto& [name, to] : c.links) EXPECT_EQ(fs::read_symlink(folder / name), to);
    }
}

// The kernel's fs.protected_symlinks rule, whether or not the system turns it
// on: in a sticky, world-writable folder only links of the user or of the
// folder's owner are followed.
struct PlantedLinkCase {
    const char* name;
    fs::perms folderMode;
    bool folderOthers;
    bool linkOthers;
    bool reachedThroughOwnLink;
    bool followed;
};

void PrintTo(const PlantedLinkCase& c, std::ostream* out) {
    *out << c.name;
}

class AtomicFilePlantedLinkTest : public ::testing::TestWithParam<PlantedLinkCase> {};

TEST_P(AtomicFilePlantedLinkTest, FollowsOnlyLinksTheRuleAllows) {
    const PlantedLinkCase& c = GetParam();
    if ((c.folderOthers || c.linkOthers) && !IsRoot()) {
        GTEST_SKIP() << "giving a link to another user needs root";
    }
    TempFolder folder;
    const fs::path real = folder / "real.txt";
    WriteFile(real, "old");
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    if (c.folderOthers) GiveToOtherUserIfRoot(shared);
    fs::permissions(shared, c.folderMode);
    const fs::path planted = shared / "results.txt";
    fs::create_symlink(real, planted);
    if (c.linkOthers) GiveToOtherUserIfRoot(planted);
    fs::path target = planted;
    if (c.reachedThroughOwnLink) {
        target = folder / "mine.txt";
        fs::create_symlink(planted, target);
    }

    AtomicFile file(target);
    const bool opened = file.Open();
    EXPECT_EQ(opened, c.followed);
    if (opened) {
        EXPECT_TRUE(WriteAndCommit(file, "new"));
    }

    EXPECT_EQ(ReadFile(real), c.followed ? "new" : "old");
    EXPECT_EQ(fs::read_symlink(planted), real);
    EXPECT_EQ(testing_support::ListFolder(shared), Names{"results.txt"});
    EXPECT_EQ(folder.Names().size(), c.reachedThroughOwnLink ? 3u : 2u);
}

constexpr auto kShared = fs::perms(01777);
INSTANTIATE_TEST_SUITE_P(
    AtomicFile, AtomicFilePlantedLinkTest,
    ::testing::Values(
        PlantedLinkCase{"OwnLinkInSharedFolder", kShared, false, false, false, true},
        PlantedLinkCase{"OthersLinkInSharedFolder", kShared, false, true, false, false},
        PlantedLinkCase{"OthersLinkReachedThroughOwnLink", kShared, false, true, true, false},
        PlantedLinkCase{"FolderOwnersLinkInSharedFolder", kShared, true, true, false, true},
        PlantedLinkCase{"OthersLinkInStickyPrivateFolder", fs::perms(01755), false, true, false,
                        true},
        PlantedLinkCase{"OthersLinkInWritableFolderWithoutStickyBit", fs::perms(0777), false, true,
                        false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// The temporary's name is cut to fit wherever the target's name fits.
TEST(AtomicFile, SavesUnderTheLongestNameTheFolderTakes) {
    TempFolder folder;
    const long longest = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 20);
    for (long length : {longest - 16, longest - 13, longest - 1, longest}) {
        SCOPED_TRACE(length);
        const std::string name(static_cast<std::size_t>(length), 'n');
        AtomicFile file(folder / name);
        ASSERT_TRUE(file.Open());
        EXPECT_LE(static_cast<long>(file.Temporary().filename().string().size()), longest);
        EXPECT_TRUE(WriteAndCommit(file, "new"));
        EXPECT_EQ(ReadFile(folder / name), "new");
        EXPECT_EQ(folder.Names(), Names{name});
        fs::remove(folder / name);
    }
    AtomicFile tooLong(folder / std::string(static_cast<std::size_t>(longest) + 1, 'n'));
    EXPECT_FALSE(tooLong.Open());
    EXPECT_TRUE(folder.Names().empty());
}

// A folder that cannot be written to but holds a writable file: the file is
// written in place. A write that fails before its first piece reaches the
// disk keeps every old byte; one that fails part-way leaves the part written.
TEST(AtomicFile, WritesInPlaceInAReadOnlyFolder) {
    struct Case {
        const char* name;
        std::string old;
        std::string written;
        rlim_t sizeLimit;
        bool committed;
        std::string left;  // what the file holds afterwards
    };
    const std::string oldBytes = "old bytes, a few of them\r\n";
    const std::string many(std::size_t{3} << 20, 'w');
    constexpr std::size_t kPiece = FdStreamBuf::kBufferBytes;
    const Case cases[] = {
        {"longer", "old", "new content\r\n", RLIM_INFINITY, true, "new content\r\n"},
        {"shorter, the old tail goes", oldBytes, "new", RLIM_INFINITY, true, "new"},
        {"full disk at the end", oldBytes, std::string(5000, 'w'), 4096, false, oldBytes},
        {"full disk while writing", oldBytes, many, 4096, false, oldBytes},
        {"full disk after the first piece", oldBytes, many, kPiece + kPiece / 2, false,
         std::string(kPiece, 'w')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path locked = folder / "locked";
        const fs::path target = locked / "results.txt";
        MakeWritableFileInReadOnlyFolder(target, c.old);
        fs::permissions(target, fs::perms(0640));
        struct stat before {};
        ASSERT_EQ(::stat(target.c_str(), &before), 0);

        bool opened = false;
        bool committed = false;
        {
            ActAsOtherUserIfRoot other;
            FileSizeLimit limit(c.sizeLimit);
            AtomicFile file(target);
            opened = file.Open();
            if (opened) {
                EXPECT_TRUE(file.Temporary().empty());
                committed = WriteAndCommit(file, c.written, 1024);
            }
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(committed, c.committed);
        const std::string left = ReadFile(target);
        EXPECT_EQ(left.size(), c.left.size());
        EXPECT_TRUE(left == c.left) << "the file holds other bytes";
        struct stat after {};
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(testing_support::ListFolder(locked), Names{"results.txt"});
        fs::permissions(locked, fs::perms(0755));  // so the folder can be removed
    }
}

TEST(AtomicFile, KeepsTheOwnerAndGroupOfAnotherUsersFile) {
    if (!IsRoot()) GTEST_SKIP() << "only root may give a file to another user";
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "old");
    fs::permissions(target, fs::perms(0640));
    GiveToOtherUserIfRoot(target);

    AtomicFile file(target);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(WriteAndCommit(file, "new"));

    EXPECT_EQ(ReadFile(target), "new");
    struct stat saved {};
    ASSERT_EQ(::stat(target.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_uid, kOtherUser);
    EXPECT_EQ(saved.st_gid, kOtherGroup);
    EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace tallamor
