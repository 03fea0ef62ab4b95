#include "bench_support.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0) return 1024.0 * std::stod(line.substr(key.size() + 1));
    }
    return 0;
}

bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

namespace {

double CliSeconds(const char* cli, std::string_view number) {
    std::string num(number);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char name[] = "tallamor-cli";
    char words[] = "words";
    char* argv[] = {name, words, num.data(), nullptr};
    const double start = Seconds();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, cli, &actions, nullptr, argv, environ);
    int status = 0;
    const bool ok = error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    const double seconds = Seconds() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!ok) throw std::runtime_error(std::string("cannot run ") + cli);
    return seconds;
}

}  // namespace

double CliMedian(const char* cli, std::string_view number, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(CliSeconds(cli, number));
    return Median(times);
}

CommandRun RunCommand(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = Seconds();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    int status = 0;
    rusage usage{};
    const bool ok = error == 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    const double seconds = Seconds() - start;
    posix_spawn_file_actions_destroy(&actions);
    if (!ok) throw std::runtime_error("cannot run " + argv[0]);
    return {seconds, 1024.0 * static_cast<double>(usage.ru_maxrss)};
}
