#pragma once
// The console table of Google Benchmark, plus the CPU time of every run kept
// by name, so a benchmark program can check its goals once all runs are done.
// CPU time: every case runs on one thread, and unlike the wall clock it does
// not count the time other processes had the CPU.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "bench_support.h"

class CpuTimeReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, so the table can be saved as plain text.
    CpuTimeReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // GetTimeUnitMultiplier is units per second.
            const double seconds =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Iteration) {
                times_[run.run_name.str()].push_back(seconds);
            } else if (run.aggregate_name == "median") {
                medians_[run.run_name.str()] = seconds;
            }
        }
    }

    // The median of a case's repetitions, from the library's own aggregate
    // when it reported one; 0 for a case that did not run.
    double MedianOf(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end()) return m->second;
        const auto it = times_.find(name);
        return it == times_.end() || it->second.empty() ? 0 : Median(it->second);
    }

  private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};
