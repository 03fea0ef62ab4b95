#include "results_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "fd_streambuf.h"
#include "file_size_limit.h"
#include "other_user.h"
#include "temp_folder.h"

namespace tallamor {

void PrintTo(SaveVerdict verdict, std::ostream* out) {
    constexpr const char* kNames[] = {"Saved", "OpenFailed", "WriteFailed"};
    *out << kNames[static_cast<int>(verdict)];
}

namespace {

namespace fs = std::filesystem;
using testing_support::ActAsOtherUserIfRoot;
using testing_support::FileSizeLimit;
using testing_support::MakeWritableFileInReadOnlyFolder;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Names = std::set<std::string>;

const std::vector<std::string> kWordsOf23 = {"ad", "ae", "af", "bd", "be", "bf", "cd", "ce", "cf"};
const std::string kFileOf23 =
    "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n"
    "ad\r\nae\r\naf\r\nbd\r\nbe\r\nbf\r\ncd\r\nce\r\ncf\r\n";

ResultEntries EntriesOf(const std::vector<std::string>& list) {
    return {list.size(), [&list](std::size_t i) { return std::string_view(list[i]); }};
}

// Runs SaveResultsFile and notes what it asked and told, and what the folder
// held at each of those moments.
struct RecordedSave {
    SaveVerdict verdict = SaveVerdict::Saved;
    int contentAsked = 0;
    Names namesWhenAsked;
    std::vector<fs::path> told;
    std::vector<bool> temporaryExistedWhenTold;
};

RecordedSave Save(const TempFolder& folder, const fs::path& path,
                  const std::vector<std::string>& list) {
    RecordedSave save;
    save.verdict = SaveResultsFile(
        path,
        [&] {
            ++save.contentAsked;
            save.namesWhenAsked = folder.Names();
            return ResultsFileContent{"23", EntriesOf(list)};
        },
        [&](const fs::path& temporary) {
            save.told.push_back(temporary);
            save.temporaryExistedWhenTold.push_back(fs::exists(save.told.front()));
        });
    return save;
}

TEST(SaveResultsFile, PutsTheResultsFileInPlaceOfAnOldOne) {
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "old results\r\n");

    const RecordedSave save = Save(folder, target, kWordsOf23);

    EXPECT_EQ(save.verdict, SaveVerdict::Saved);
    EXPECT_EQ(ReadFile(target), kFileOf23);
    EXPECT_EQ(folder.Names(), Names{"results.txt"});
    // The content is asked for once, with the temporary open beside the target.
    EXPECT_EQ(save.contentAsked, 1);
    EXPECT_EQ(save.namesWhenAsked.size(), 2u);
    ASSERT_EQ(save.told.size(), 2u);
    EXPECT_EQ(save.told[0].parent_path(), folder.Path());
    EXPECT_TRUE(save.told[1].empty());
    EXPECT_EQ(save.temporaryExistedWhenTold, (std::vector<bool>{true, false}));
}

TEST(SaveResultsFile, OpenFailedAsksForNothingAndCreatesNothing) {
    TempFolder folder;
    const fs::path target = folder / "missing" / "results.txt";

    const RecordedSave save = Save(folder, target, kWordsOf23);

    EXPECT_EQ(save.verdict, SaveVerdict::OpenFailed);
    EXPECT_EQ(save.contentAsked, 0);
    EXPECT_TRUE(save.told.empty());
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_EQ(OpenFailedMessage(target.string()), "Failed to open " + target.string());
}

// The temporary is gone by the time the verdict comes back, so a front end
// reports a failure with nothing left over.
TEST(SaveResultsFile, WriteFailedKeepsTheOldFileAndRemovesTheTemporary) {
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "old results\r\n");
    const std::vector<std::string> many(3000, "abcdefgh");

    RecordedSave save;
    {
        FileSizeLimit fullDisk(4096);
        save = Save(folder, target, many);
    }

    EXPECT_EQ(save.verdict, SaveVerdict::WriteFailed);
    EXPECT_EQ(ReadFile(target), "old results\r\n");
    EXPECT_EQ(folder.Names(), Names{"results.txt"});
    ASSERT_EQ(save.told.size(), 2u);
    EXPECT_EQ(save.temporaryExistedWhenTold, (std::vector<bool>{true, false}));
}

// The front end hears at once that there is no temporary file to look after.
TEST(SaveResultsFile, InAReadOnlyFolderWritesInPlaceWithoutATemporary) {
    TempFolder folder;
    const fs::path locked = folder / "locked";
    MakeWritableFileInReadOnlyFolder(locked / "results.txt", "old results\r\n");

    RecordedSave save;
    {
        ActAsOtherUserIfRoot other;
        save = Save(folder, locked / "results.txt", kWordsOf23);
    }

    EXPECT_EQ(save.verdict, SaveVerdict::Saved);
    EXPECT_EQ(ReadFile(locked / "results.txt"), kFileOf23);
    EXPECT_EQ(save.told, (std::vector<fs::path>{fs::path(), fs::path()}));
    fs::permissions(locked, fs::perms(0755));  // so the folder can be removed
}

// Standard output and the like: the same bytes, or the failure with its cause.
TEST(WriteResultsTo, WritesTheResultsFileBytesOrSaysWriteFailed) {
    std::stringbuf memory;
    EXPECT_EQ(WriteResultsTo(memory, "23", EntriesOf(kWordsOf23)), SaveVerdict::Saved);
    EXPECT_EQ(memory.str(), kFileOf23);

    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) GTEST_SKIP() << "no /dev/full";
    FdStreamBuf fullDevice(full);
    EXPECT_EQ(WriteResultsTo(fullDevice, "23", EntriesOf(kWordsOf23)), SaveVerdict::WriteFailed);
    EXPECT_EQ(fullDevice.Error(), ENOSPC);
    ::close(full);
}

}  // namespace
}  // namespace tallamor
