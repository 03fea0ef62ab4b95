#pragma once
// What the benchmark programs share: a clock, medians, the process's memory
// figures, and timing tallamor-cli as the yardstick.

#include <string>
#include <string_view>
#include <vector>

// Seconds on a steady clock.
double Seconds();

double Median(std::vector<double> values);

// A kB figure from /proc/self/status ("VmHWM", "VmRSS"), in bytes; 0 if absent.
double StatusBytes(const std::string& key);

// Resets the process's peak resident size to its current size (Linux 4.0+).
bool ResetPeakMemory();

// Median wall-clock seconds of `cli words number > /dev/null` over runs runs.
// posix_spawn rather than fork, so the time does not include copying this
// process's page tables. Throws std::runtime_error when the CLI fails.
double CliMedian(const char* cli, std::string_view number, int runs);

// Wall-clock seconds of one run of argv (argv[0] a path) with its output to
// /dev/null, and the child's peak resident size in bytes. Throws
// std::runtime_error when the command fails.
struct CommandRun {
    double seconds = 0;
    double peakBytes = 0;
};
CommandRun RunCommand(const std::vector<std::string>& argv);
