#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>

#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

using Names = std::set<std::string>;

bool WriteAndCommit(AtomicFile& file, const std::string& bytes) {
    std::ostream out(&file.Buffer());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

// Lets this process write files of at most `bytes` bytes, as on a full disk;
// the old limit comes back at the end of the scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of a signal
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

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

TEST(AtomicFile, OpenFailsForAReadOnlyTargetOrFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "old");
    fs::permissions(target, fs::perms(0444));
    EXPECT_FALSE(AtomicFile(target).Open());
    EXPECT_EQ(ReadFile(target), "old");

    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", fs::perms(0555));
    EXPECT_FALSE(AtomicFile(folder / "locked" / "results.txt").Open());
    EXPECT_TRUE(fs::is_empty(folder / "locked"));
    fs::permissions(folder / "locked", fs::perms(0755));  // so the folder can be removed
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

// Disabled: fails. A dangling link is replaced by a regular file instead of
// the file it names being created.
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

// Disabled: fails. An empty path opens, the temporary goes to the current
// folder and only the rename at Commit fails.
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

}  // namespace
}  // namespace tallamor
