// Speed and memory of word generation: the in-memory word list
// (GenerateWords) against the streaming generator (WordStream) on the same
// numbers, and the peak memory of a 15-letter-digit word list.
//
// After the table it prints how GenerateWords on 13 letter digits compares
// with streaming the same words (goal: at most 10 times slower), and whether
// the 15-letter-digit list stayed within two copies of itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "bench_support.h"
#include "cpu_time_reporter.h"
#include "keypad_engine.h"

namespace {

using namespace tallamor;

// Every digit here stands for three letters, so n digits give 3^n words.
constexpr std::string_view kNumber6 = "234567";
constexpr std::string_view kNumber10 = "2345678923";
constexpr std::string_view kNumber13 = "2345678923456";
constexpr std::string_view kNumber15 = "234567892345678";

constexpr std::size_t kStreamBufferBytes = 4 << 20;

// Two copies of the 15-letter-digit list, at 15 bytes a word.
constexpr double kPeakGoalBytes = 2.0 * 14'348'907 * 15;
// GenerateWords on 13 letter digits may take this many times the stream's time.
constexpr double kListToStreamGoal = 10.0;

std::size_t WordCount(std::string_view number) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < CountLetterDigits(number); ++i) count *= 3;
    return count;
}

void BM_GenerateWords(benchmark::State& state, std::string_view number) {
    std::size_t words = 0;
    for (auto _ : state) {
        GeneratedWords result = GenerateWords(number);
        words = result.words.size();
        benchmark::DoNotOptimize(result.words[words - 1].data());
        benchmark::ClobberMemory();
    }
    if (words != WordCount(number)) state.SkipWithError("wrong number of words");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(words * number.size()));
}

void BM_WordStream(benchmark::State& state, std::string_view number) {
    std::vector<char> buffer(kStreamBufferBytes);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        WordStream stream(number, false, buffer);
        for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
            benchmark::DoNotOptimize(block.data());
            benchmark::ClobberMemory();
            bytes += block.size();
        }
    }
    const std::size_t words = bytes / WordStream::LineLength(number);
    if (words != WordCount(number)) state.SkipWithError("wrong number of words");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

double g_peakListBytes = -1;

// One run only, even with --benchmark_repetitions: the figure of interest is
// the peak, not the time.
void BM_GenerateWordsPeakMemory(benchmark::State& state, std::string_view number) {
    const bool reset = ResetPeakMemory();
    const double before = StatusBytes("VmRSS");
    std::size_t words = 0;
    for (auto _ : state) {
        GeneratedWords result = GenerateWords(number);
        words = result.words.size();
        benchmark::DoNotOptimize(result.words[words - 1].data());
    }
    const double peak = StatusBytes("VmHWM");
    if (!reset) state.SkipWithError("cannot reset the peak memory figure (/proc/self/clear_refs)");
    if (words != WordCount(number)) state.SkipWithError("wrong number of words");
    g_peakListBytes = std::max(g_peakListBytes, peak - before);
    state.counters["peak_MB"] = (peak - before) / 1e6;
    state.counters["list_MB"] = static_cast<double>(words * number.size()) / 1e6;
    state.counters["peak_per_word"] = (peak - before) / static_cast<double>(words);
}

BENCHMARK_CAPTURE(BM_GenerateWords, 6, kNumber6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWords, 10, kNumber10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateWords, 13, kNumber13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStream, 6, kNumber6)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WordStream, 10, kNumber10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordStream, 13, kNumber13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateWordsPeakMemory, 15, kNumber15)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kMillisecond);

// The table, then the goals.
class GoalReporter : public CpuTimeReporter {
  public:
    void Finalize() override {
        CpuTimeReporter::Finalize();
        std::ostream& out = GetOutputStream();
        out << std::fixed << std::setprecision(2) << '\n';
        const double list = MedianOf("BM_GenerateWords/13");
        const double stream = MedianOf("BM_WordStream/13");
        if (list > 0 && stream > 0) {
            const double ratio = list / stream;
            out << "GenerateWords " << list * 1e3 << " ms / WordStream " << stream * 1e3
                << " ms on 13 letter digits: " << ratio << "x (goal: at most " << kListToStreamGoal
                << "x) " << (ratio <= kListToStreamGoal ? "MET" : "MISSED") << '\n';
        }
        if (g_peakListBytes >= 0) {
            out << "GenerateWords peak memory on 15 letter digits: " << g_peakListBytes / 1e6
                << " MB (goal: under " << kPeakGoalBytes / 1e6 << " MB) "
                << (g_peakListBytes <= kPeakGoalBytes ? "MET" : "MISSED") << '\n';
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
