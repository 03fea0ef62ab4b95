// Speed and memory of vanity spellings with the default dictionary (scowl up
// to level 50 and the word counts): reading the word lists and building the
// whole index from them (as --dict does), loading the compiled word file
// whole (as the dialog does) and for one number (as tallamor-cli does), the
// ranked search on 7, 11, 20 and 30 digits, and, for contrast, the
// naive way: every letter string of the number checked against the
// dictionary. After the table it times `tallamor-cli vanity` end to end
// against `tallamor-cli --version` in the same run, takes the CLI's peak
// resident size, and prints the goals with MET or MISSED.
//
//   vanity_bench [--runs N] [google benchmark options]

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include "bench_support.h"
#include "cpu_time_reporter.h"
#include "keypad_engine.h"
#include "text_file.h"
#include "vanity.h"

namespace {

using namespace tallamor;

constexpr std::string_view kNumber7 = "227-4669";               // CASH-NOW
constexpr std::string_view kNumber11 = "1-800-356-9377";        // 1-800-FLOWERS
constexpr std::string_view kNumber20 = "35693772274669225563";  // FLOWERS CASH NOW CALL ME
constexpr std::string_view kNumber30 = "356937722746692255634357425663";

// Goals.
constexpr double kEndToEndGoal = 1.5;    // vanity on 11 digits / --version, wall clock
constexpr double kPeakGoalBytes = 32e6;  // the CLI's peak resident size
constexpr double kThirtyToElevenGoal = 2.0;
constexpr double kDictionaryGoalBytes = 16e6;  // what the dictionary adds to a process

std::filesystem::path CountsPath() {
    return TALLAMOR_WORD_COUNTS_PATH;
}

// The scowl lists the CLI reads by default, as texts.
std::vector<WordListText> DefaultLists() {
    std::vector<WordListText> lists;
    for (const auto& item : std::filesystem::directory_iterator(kScowlFolder)) {
        const std::string name = item.path().filename().string();
        const auto dot = name.rfind('.');
        if (dot == std::string::npos) continue;
        const std::string stem = name.substr(0, dot);
        if (stem != "english-words" && stem != "american-words") continue;
        const int level = std::atoi(name.c_str() + dot + 1);
        if (level <= kDefaultLevel) lists.push_back({ReadTextFile(item.path()).text, level});
    }
    return lists;
}

std::filesystem::path WordsPath() {
    return TALLAMOR_WORDS_PATH;
}

// Every word the CLI uses by default: all kinds up to level 50, from the compiled file.
DictionaryLoad LoadCompiled(std::string_view onlyIn = {}) {
    return LoadCompiledDictionary(WordsPath(), {}, Keypad::Classic, onlyIn);
}

const Dictionary& SharedDictionary() {
    static const Dictionary dictionary = [] {
        DictionaryLoad load = LoadCompiled();
        if (!load.dictionary) {
            std::cerr << load.error << '\n';
            std::exit(1);
        }
        return std::move(*load.dictionary);
    }();
    return dictionary;
}

void BM_ReadWordLists(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const WordListText& list : DefaultLists()) bytes += list.text.size();
        bytes += ReadTextFile(CountsPath()).text.size();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_BuildIndex(benchmark::State& state) {
    const std::vector<WordListText> lists = DefaultLists();
    const std::string counts = ReadTextFile(CountsPath()).text;
    std::size_t words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string countsCopy = counts;
        state.ResumeTiming();
        const Dictionary dictionary =
            CompileDictionary(lists, WordData{std::move(countsCopy), {}, {}}, Keypad::Classic);
        words = dictionary.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}

void BM_LoadDictionary(benchmark::State& state) {
    for (auto _ : state) {
        DictionaryLoad load =
            LoadScowlDictionary(kScowlFolder, kDefaultLevel, CountsPath(), Keypad::Classic);
        benchmark::DoNotOptimize(load.dictionary->size());
    }
}

// What the dialog does: every word of the compiled file it uses.
void BM_LoadCompiled(benchmark::State& state) {
    std::size_t words = 0;
    for (auto _ : state) {
        DictionaryLoad load = LoadCompiled();
        words = load.dictionary->size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}

// What tallamor-cli does: only the words that can occur in its one number.
void BM_LoadForOneNumber(benchmark::State& state, std::string_view number) {
    std::string digits(number);
    std::erase(digits, '-');
    std::size_t words = 0;
    for (auto _ : state) {
        DictionaryLoad load = LoadCompiled(digits);
        words = load.dictionary->size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(words);
}

void BM_FindSpellings(benchmark::State& state, std::string_view number) {
    const Dictionary& dictionary = SharedDictionary();
    std::size_t letters = 0;
    for (auto _ : state) {
        const std::vector<Spelling> spellings = FindSpellings(dictionary, number, {});
        letters = spellings.front().letters;
        benchmark::DoNotOptimize(spellings.data());
    }
    state.counters["best_letters"] = static_cast<double>(letters);
}

// The naive way: every letter string of the number, each split into words by
// looking up its substrings in a hash set; keeps the most letters covered.
void BM_NaiveBaseline(benchmark::State& state, std::string_view number) {
    const Dictionary& dictionary = SharedDictionary();
    std::unordered_set<std::string_view> words;
    for (Dictionary::WordId id = 0; id < dictionary.size(); ++id) {
        if (dictionary.Word(id).size() >= 2) words.insert(dictionary.Word(id));
    }
    std::string digits;
    for (char c : number) {
        if (c != '-') digits.push_back(c);
    }
    std::vector<char> buffer(1 << 20);
    std::size_t best = 0;
    std::size_t strings = 0;
    for (auto _ : state) {
        best = 0;
        strings = 0;
        WordStream stream(digits, false, buffer);
        const std::size_t line = digits.size() + 1;
        for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
            for (std::size_t at = 0; at < block.size(); at += line) {
                const std::string_view text = block.substr(at, digits.size());
                // covered[i]: the most letters of text[i, end) that words cover.
                std::size_t covered[64] = {};
                for (std::size_t i = text.size(); i-- > 0;) {
                    covered[i] = covered[i + 1];
                    for (std::size_t length = 2; i + length <= text.size(); ++length) {
                        if (words.count(text.substr(i, length)) != 0) {
                            covered[i] = std::max(covered[i], length + covered[i + length]);
                        }
                    }
                }
                best = std::max(best, covered[0]);
                ++strings;
            }
        }
    }
    state.counters["strings"] = static_cast<double>(strings);
    state.counters["best_letters"] = static_cast<double>(best);
}

void BM_SplitEntry(benchmark::State& state) {
    const Dictionary& dictionary = SharedDictionary();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SplitEntry(dictionary, "1-800-FLOWERS").whollySpelled);
    }
}

BENCHMARK(BM_ReadWordLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCompiled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForOneNumber, 11, kNumber11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadForOneNumber, 30, kNumber30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindSpellings, 7, kNumber7)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindSpellings, 11, kNumber11)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindSpellings, 20, kNumber20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindSpellings, 30, kNumber30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NaiveBaseline, 7, kNumber7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NaiveBaseline, 11, kNumber11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitEntry)->Unit(benchmark::kMicrosecond);

const char* Verdict(bool met) {
    return met ? "MET" : "MISSED";
}

struct EndToEndFigures {
    int runs = 0;
    double version = 0, vanity11 = 0, vanity30 = 0;  // median wall seconds
    double peakBytes = 0;                            // of tallamor-cli vanity
    double dictionaryBytes = 0;                      // held by the whole dictionary
    double loadGrowthBytes = 0;                      // private resident growth while loading it
    double mappedBytes = 0;  // pages of the word file mapped while loading it (shared, clean)
};

// `tallamor-cli vanity` against `tallamor-cli --version`, taking turns. Run
// before the benchmarks: a child's peak resident size counts the memory it
// shared with this process until it started the program, so this process
// must still be small.
EndToEndFigures MeasureEndToEnd(int runs) {
    const std::string cli = TALLAMOR_CLI_PATH;
    EndToEndFigures figures;
    figures.runs = runs;
    std::vector<double> version, vanity11, vanity30;
    for (int i = 0; i < runs; ++i) {
        version.push_back(RunCommand({cli, "--version"}).seconds);
        const CommandRun run11 = RunCommand({cli, "vanity", std::string(kNumber11)});
        vanity11.push_back(run11.seconds);
        const CommandRun run30 = RunCommand({cli, "vanity", std::string(kNumber30)});
        vanity30.push_back(run30.seconds);
        figures.peakBytes = std::max({figures.peakBytes, run11.peakBytes, run30.peakBytes});
    }
    figures.version = Median(version);
    figures.vanity11 = Median(vanity11);
    figures.vanity30 = Median(vanity30);

    // The whole dictionary, as the dialog holds it.
    const double anonBefore = StatusBytes("RssAnon");
    const double fileBefore = StatusBytes("RssFile");
    DictionaryLoad load = LoadCompiled();
    figures.loadGrowthBytes = StatusBytes("RssAnon") - anonBefore;
    figures.mappedBytes = StatusBytes("RssFile") - fileBefore;
    figures.dictionaryBytes = static_cast<double>(load.dictionary->MemoryUsed());
    return figures;
}

void PrintEndToEnd(const EndToEndFigures& f, const CpuTimeReporter& recorder) {
    std::cout << std::fixed << std::setprecision(2) << "\nEnd to end, wall clock, median of "
              << f.runs << " runs each, taking turns:\n"
              << "  tallamor-cli --version              " << f.version * 1e3 << " ms\n"
              << "  tallamor-cli vanity " << kNumber11 << "  " << f.vanity11 * 1e3 << " ms\n"
              << "  tallamor-cli vanity (30 digits)     " << f.vanity30 * 1e3 << " ms\n"
              << "  peak resident size of vanity        " << f.peakBytes / 1e6 << " MB\n"
              << "Whole dictionary (for the dialog): holds " << f.dictionaryBytes / 1e6
              << " MB; loading it grows the private resident size by " << f.loadGrowthBytes / 1e6
              << " MB and maps " << f.mappedBytes / 1e6
              << " MB of the word file (shared page cache)\n\n";

    const double ratio = f.vanity11 / f.version;
    std::cout << "Goals:\n  vanity on 11 digits / --version: " << ratio << "x (at most "
              << kEndToEndGoal << "x) " << Verdict(ratio <= kEndToEndGoal) << '\n'
              << "  peak resident size: " << f.peakBytes / 1e6 << " MB (under "
              << kPeakGoalBytes / 1e6 << " MB) " << Verdict(f.peakBytes < kPeakGoalBytes) << '\n'
              << "  30 digits / 11 digits, end to end: " << f.vanity30 / f.vanity11 << "x (within "
              << kThirtyToElevenGoal << "x) "
              << Verdict(f.vanity30 / f.vanity11 <= kThirtyToElevenGoal);
    const double q11 = recorder.MedianOf("BM_FindSpellings/11");
    const double q30 = recorder.MedianOf("BM_FindSpellings/30");
    if (q11 > 0 && q30 > 0) {
        std::cout << "; the search alone " << q30 / q11 << "x (" << q11 * 1e6 << " and "
                  << q30 * 1e6 << " us)";
    }
    const double dictionary = std::max(f.loadGrowthBytes, f.dictionaryBytes);
    std::cout << "\n  whole dictionary adds " << dictionary / 1e6 << " MB (under "
              << kDictionaryGoalBytes / 1e6 << " MB) " << Verdict(dictionary < kDictionaryGoalBytes)
              << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, std::atoi(argv[i + 1]));
            std::copy(argv + i + 2, argv + argc, argv + i);
            argc -= 2;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const EndToEndFigures figures = MeasureEndToEnd(runs);
    CpuTimeReporter recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    PrintEndToEnd(figures, recorder);
    return 0;
}
