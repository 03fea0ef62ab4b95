// The Choose window's list on its own: a list of offered numbers made by
// bench/make-numbers ranked, sorted by each column and narrowed, with the
// time of each step and the process's peak resident size, against
// tallamor-cli rank over the same file.
//   choose_bench NUMBERS_FILE

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "offered_numbers.h"
#include "text_file.h"
#include "word_lists.h"

using namespace tallamor;

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <typename Step>
void Time(const char* what, Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%-28s %7.2f s   peak %6.1f MB\n", what, took.count(), PeakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: choose_bench NUMBERS_FILE\n");
        return 2;
    }
    DictionaryLoad load = LoadCompiledDictionary(
        TALLAMOR_WORDS_PATH, {kDefaultLevel, WordKinds::All(), false}, Keypad::Classic);
    if (!load.dictionary) {
        std::fprintf(stderr, "%s\n", load.error.c_str());
        return 1;
    }
    const Dictionary& words = *load.dictionary;
    std::string text;
    Time("read the list", [&] { text = ReadTextFile(argv[1]).text; });
    OfferedNumbers list;
    Time("rank", [&] { list = OfferedNumbers::Rank(text, words, {}); });
    std::printf("%zu numbers, %zu bad lines\n", list.size(), list.badLines().size());
    Time("sort by number", [&] { list.SortBy(OfferedColumn::Number, false); });
    Time("sort by spelling", [&] { list.SortBy(OfferedColumn::Spelling, false); });
    Time("sort by score, ascending", [&] { list.SortBy(OfferedColumn::Score, false); });
    Time("rank's order again", [&] { list.SortBy(OfferedColumn::Score, true); });
    const NumberPattern pattern =
        std::get<NumberPattern>(NumberPattern::Compile("CALL", Keypad::Classic));
    OfferedNumbers found;
    Time("find CALL", [&] { found = OfferedNumbers::Find(list, pattern, words, {}); });
    std::printf("%zu numbers hold CALL\n", found.size());
    Time("export as CSV", [&] {
        std::ofstream out("/dev/null");
        WriteOfferedNumbersCsv(list, out);
    });
    return 0;
}
