#pragma once
// Runs tallamor-cli as a child process and collects its standard output,
// standard error and exit status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace tallamor::testing_support {

struct RunResult {
    int status = -1;  // exit status, or 128 + signal like a shell
    std::string out;
    std::string err;
    bool timedOut = false;
};

struct RunOptions {
    std::string input;                        // fed to standard input, which is then closed
    bool closeOutputAfterFirstLine = false;   // a reader like `head -1`
    rlim_t fileSizeLimit = RLIM_INFINITY;     // below it, file writes fail as on a full disk
    rlim_t memoryLimit = RLIM_INFINITY;       // bytes of address space, as `ulimit -v` sets
    std::string inputFrom;                    // a path opened as standard input instead
    std::string outputTo;                     // a path opened (made) as standard output instead
    std::string program = TALLAMOR_CLI_PATH;  // another copy of the program
};

inline RunOptions WithInput(std::string input) {
    RunOptions options;
    options.input = std::move(input);
    return options;
}
inline RunOptions InputFrom(std::string path) {
    RunOptions options;
    options.inputFrom = std::move(path);
    return options;
}
inline RunOptions OutputTo(std::string path) {
    RunOptions options;
    options.outputTo = std::move(path);
    return options;
}

// Runs a copy of the program made in folder, with none of its files beside it.
inline RunOptions CopyAloneIn(const std::filesystem::path& folder) {
    const std::filesystem::path copy = folder / "tallamor-cli";
    std::filesystem::copy_file(TALLAMOR_CLI_PATH, copy);
    RunOptions options;
    options.program = copy.string();
    return options;
}

inline RunResult RunCli(const std::vector<std::string>& args, const RunOptions& options = {}) {
    // Writing to a child that has quit must give EPIPE here, not end the test.
    ::signal(SIGPIPE, SIG_IGN);

    std::vector<std::string> words = {options.program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(options.inputFrom.empty() ? in[0] : ::open(options.inputFrom.c_str(), O_RDONLY),
               STDIN_FILENO);
        ::dup2(options.outputTo.empty()
                   ? out[1]
                   : ::open(options.outputTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
               STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        ::signal(SIGPIPE, SIG_DFL);  // the program must cope with a closed pipe itself
        if (options.fileSizeLimit != RLIM_INFINITY) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = options.fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.memoryLimit != RLIM_INFINITY) {
            const rlimit limit{options.memoryLimit, options.memoryLimit};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    RunResult result;
    std::size_t inputSent = 0;
    pollfd fds[3] = {{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    auto closeFd = [&fds](int i) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
    };
    if (options.input.empty()) closeFd(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            result.timedOut = true;
            for (int i = 0; i < 3; ++i) {
                if (fds[i].fd >= 0) closeFd(i);
            }
            break;
        }
        if (::poll(fds, 3, static_cast<int>(left.count())) < 0) continue;
        if (fds[0].fd >= 0 && fds[0].revents != 0) {
            // At most PIPE_BUF bytes: a write that poll allows without blocking.
            const std::size_t n = std::min<std::size_t>(PIPE_BUF, options.input.size() - inputSent);
            const ssize_t written = ::write(fds[0].fd, options.input.data() + inputSent, n);
            if (written > 0) inputSent += static_cast<std::size_t>(written);
            if (written < 0 || inputSent == options.input.size()) closeFd(0);
        }
        for (int i : {1, 2}) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[65536];
            const ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
            if (n <= 0) {
                closeFd(i);
                continue;
            }
            (i == 1 ? result.out : result.err).append(chunk, static_cast<std::size_t>(n));
            if (i == 1 && options.closeOutputAfterFirstLine &&
                result.out.find('\n') != std::string::npos) {
                closeFd(i);
            }
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// A run that must succeed quietly: its standard output, with its exit status
// and an empty standard error checked, so that a crash at exit (a
// sanitizer's report) or a stray warning fails the test too.
inline std::string QuietOutput(const std::vector<std::string>& args,
                               const RunOptions& options = {}) {
    const RunResult run = RunCli(args, options);
    EXPECT_EQ(run.status, 0) << testing::PrintToString(args) << "\n" << run.err;
    EXPECT_EQ(run.err, "") << testing::PrintToString(args);
    return run.out;
}

// A usage or input error: status 2, nothing on standard output, and err on
// standard error (any message when err is empty).
inline void ExpectBadInput(const std::vector<std::string>& args, const std::string& err) {
    const RunResult run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    if (err.empty()) {
        EXPECT_NE(run.err, "");
    } else {
        EXPECT_EQ(run.err, err);
    }
}

}  // namespace tallamor::testing_support
