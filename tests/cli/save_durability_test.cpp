// A save reaches the disk before it replaces the old file: the data is synced
// before the rename, and the folder after it, so that a power cut leaves the
// old file or the new one, never an empty one. Seen from outside with strace.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(SaveDurability, DataIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    TempFolder folder;
    const auto target = folder / "words.txt";
    WriteFile(target, "old\n");
    const auto log = folder / "calls.log";
    RunOptions options;
    options.program = "/usr/bin/strace";
    const auto result = RunCli(
        {"-f", "-qq", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", "-o", log.string(),
         // The leak checker cannot run under a tracer; a sanitizer build needs it off.
         "-E", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1", TALLAMOR_CLI_PATH, "words", "--save",
         target.string(), "23"},
        options);
    ASSERT_EQ(result.status, 0) << result.err;

    // The order of the calls: a data sync, the rename onto the target, a sync.
    std::vector<std::string> calls;
    for (const std::string& line : Lines(log)) {
        if (line.find("fdatasync(") != std::string::npos) calls.push_back("sync data");
        if (line.find("rename") != std::string::npos &&
            line.find(target.string() + "\"") != std::string::npos) {
            calls.push_back("rename");
        }
        if (line.find(" fsync(") != std::string::npos) calls.push_back("sync folder");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"sync data", "rename", "sync folder"}));
}

}  // namespace
}  // namespace tallamor
