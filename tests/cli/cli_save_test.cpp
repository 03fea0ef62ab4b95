// tallamor-cli words --save: the results file, where it goes, and every way a
// save can fail or be cut short without losing an existing file.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "other_user.h"
#include "run_cli.h"
#include "temp_folder.h"

namespace tallamor {
namespace {

namespace fs = std::filesystem;
using testing_support::IsRoot;
using testing_support::kOtherGroup;
using testing_support::kOtherUser;
using testing_support::MakeWritableFileInReadOnlyFolder;
using testing_support::ReadFile;
using testing_support::RunCli;
using testing_support::RunOptions;
using testing_support::RunResult;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Args = std::vector<std::string>;
using Names = std::set<std::string>;

const std::string kFileOf23 =
    "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n"
    "ad\r\nae\r\naf\r\nbd\r\nbe\r\nbf\r\ncd\r\nce\r\ncf\r\n";

TEST(CliSave, WritesTheResultsFileOverAnExistingOne) {
    struct Case {
        Args options;
        std::string number;
        std::string file;
    };
    const Case cases[] = {
        {{},
         "23",
         "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 23\r\n\r\nPermutations: 9\r\n\r\n"
         "ad\r\nae\r\naf\r\nbd\r\nbe\r\nbf\r\ncd\r\nce\r\ncf\r\n"},
        {{"--upper"},
         "2-",
         "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 2-\r\n\r\nPermutations: 3\r\n\r\n"
         "A-\r\nB-\r\nC-\r\n"},
        {{},
         "0",
         "Created by Tallamor - Orlenby\r\n\r\nNumber/Word = 0\r\n\r\nPermutations: 1\r\n\r\n"
         "0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        TempFolder folder;
        const fs::path target = folder / "results.txt";
        WriteFile(target, "an older results file\r\n");
        Args args = {"words", "--save", target.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(c.number);

        const RunResult run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadFile(target), c.file);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"results.txt"});
    }
}

TEST(CliSave, ToAMissingFolderFailsAndCreatesNothing) {
    TempFolder folder;
    const std::string target = (folder / "missing" / "results.txt").string();
    const RunResult run = RunCli({"words", "--save", target, "23"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
    EXPECT_TRUE(folder.Names().empty());
}

TEST(CliSave, OnAFullDiskKeepsTheOldFile) {
    TempFolder folder;
    const fs::path target = folder / "results.txt";
    WriteFile(target, "an older results file\r\n");
    // 2187 words of 9 bytes each: far beyond what the limit lets through.
    RunOptions fullDisk;
    fullDisk.fileSizeLimit = 4096;
    const RunResult run = RunCli({"words", "--save", target.string(), "2222222"}, fullDisk);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(target.string()), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(target), "an older results file\r\n");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"results.txt"});
}

// "-" is standard output, as for other Unix tools: the same bytes, CR LF and all.
TEST(CliSave, DashWritesTheResultsFileToStandardOutput) {
    const RunResult run = RunCli({"words", "--save", "-", "23"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, kFileOf23);

    // 3^14 words: the reader goes away long before the end.
    RunOptions headOne;
    headOne.closeOutputAfterFirstLine = true;
    const RunResult cut = RunCli({"words", "--save", "-", "22222222222222"}, headOne);
    EXPECT_FALSE(cut.timedOut);
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(cut.err, "");
}

// Beyond 3^40 entries the count no longer fits the file's header.
TEST(CliSave, TooManyWordsShowsThePowerOfThreeAndCreatesNothing) {
    TempFolder folder;
    const RunResult run =
        RunCli({"words", "--save", (folder / "results.txt").string(), std::string(41, '2')});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Too many words to save: 3^41\n");
    EXPECT_TRUE(folder.Names().empty());
}

// Starts a save that would run for hours into `folder`/results.txt, sends the
// signal once the save has begun (a temporary file is there, or in place the
// file has grown) and gives how the process ended, as a shell shows it; -1
// when the save did not begin or the process did not end within ten seconds.
// Run by root, a save in place acts as the user who owns the folder.
int InterruptSave(const fs::path& folder, int signal, bool inPlace) {
    const fs::path target = folder / "results.txt";
    const std::uintmax_t oldSize = fs::file_size(target);
    std::vector<std::string> words = {TALLAMOR_CLI_PATH, "words", "--save", target.string(),
                                      std::string(30, '2')};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // As a shell starts a command in the foreground: default signal handling.
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) ::signal(s, SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (inPlace && IsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 ||
             ::setuid(kOtherUser) != 0)) {
            ::_exit(127);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto waitUntilDeadline = [&](auto&& done) {
        for (;;) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    const bool started = waitUntilDeadline([&] {
        std::error_code ec;
        return inPlace ? fs::file_size(target, ec) != oldSize
                       : testing_support::ListFolder(folder).size() > 1;
    });
    ::kill(pid, started ? signal : SIGKILL);
    int status = 0;
    const bool ended = waitUntilDeadline([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    if (!started || !ended) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class CliInterruptedSaveTest : public ::testing::TestWithParam<int> {};

TEST_P(CliInterruptedSaveTest, RemovesTheTemporaryFileAndEndsByTheSignal) {
    const int signal = GetParam();
    TempFolder folder;
    WriteFile(folder / "results.txt", "an older results file\r\n");

    EXPECT_EQ(InterruptSave(folder.Path(), signal, /*inPlace=*/false), 128 + signal);

    EXPECT_EQ(folder.Names(), Names{"results.txt"});
    EXPECT_EQ(ReadFile(folder / "results.txt"), "an older results file\r\n");
}

// Written in place there is no temporary file, and the signal ends the save at once.
TEST_P(CliInterruptedSaveTest, EndsASaveInPlaceByTheSignal) {
    const int signal = GetParam();
    TempFolder folder;
    const fs::path locked = folder / "locked";
    MakeWritableFileInReadOnlyFolder(locked / "results.txt", "an older results file\r\n");

    EXPECT_EQ(InterruptSave(locked, signal, /*inPlace=*/true), 128 + signal);

    EXPECT_EQ(testing_support::ListFolder(locked), Names{"results.txt"});
    fs::permissions(locked, fs::perms(0755));  // so the folder can be removed
}

INSTANTIATE_TEST_SUITE_P(CliSave, CliInterruptedSaveTest,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& row) { return std::string(::sigabbrev_np(row.param)); });

}  // namespace
}  // namespace tallamor
