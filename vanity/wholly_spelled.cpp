#include "wholly_spelled.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "number_check.h"

namespace tallamor {

namespace {

using Strings = std::vector<std::string>;

// Every letter string of run (letter digits only) that words cover whole, in
// ascending order; false when a set grows beyond maxEntries.
bool CoverRun(const Dictionary& dictionary, std::string_view run, std::size_t minLength,
              std::size_t maxEntries, Strings& covers) {
    // from[i]: the covers of run[i, end), built from the end back.
    std::vector<Strings> from(run.size() + 1);
    from[run.size()] = {""};
    for (std::size_t i = run.size(); i-- > 0;) {
        Strings& here = from[i];
        for (const auto& match : dictionary.WordsOnPrefixes(run.substr(i))) {
            const Strings& rest = from[i + match.length];
            if (match.length < minLength || rest.empty()) continue;
            for (Dictionary::WordId id = match.first; id < match.last; ++id) {
                for (const std::string& tail : rest) {
                    here.push_back(std::string(dictionary.Word(id)) + tail);
                }
            }
            if (here.size() > 2 * maxEntries) {
                std::sort(here.begin(), here.end());
                here.erase(std::unique(here.begin(), here.end()), here.end());
                if (here.size() > maxEntries) return false;
            }
        }
        // Two ways to cover the same letters give one string.
        std::sort(here.begin(), here.end());
        here.erase(std::unique(here.begin(), here.end()), here.end());
        if (here.size() > maxEntries) return false;
    }
    covers = std::move(from[0]);
    return true;
}

}  // namespace

WhollySpelled WhollySpelledEntries(const Dictionary& dictionary, std::string_view numberText,
                                   std::size_t minLength, std::size_t maxEntries) {
    if (CheckNumberText(numberText) != NumberTextVerdict::Ok) {
        throw std::invalid_argument("WhollySpelledEntries: not a number text");
    }
    std::string digits;
    for (char c : numberText) {
        if (c != '-') digits.push_back(c);
    }

    // The runs of letter digits, and their covers.
    struct Run {
        std::size_t start;
        Strings covers;
    };
    std::vector<Run> runs;
    std::size_t total = 1;
    for (std::size_t i = 0; i < digits.size();) {
        if (digits[i] == '0' || digits[i] == '1') {
            ++i;
            continue;
        }
        const std::size_t end = std::min(digits.find_first_of("01", i), digits.size());
        Run run{i, {}};
        if (!CoverRun(dictionary, std::string_view(digits).substr(i, end - i), minLength,
                      maxEntries, run.covers)) {
            return {{}, false};
        }
        if (run.covers.empty()) return {};
        if (run.covers.size() > maxEntries / total) return {{}, false};
        total *= run.covers.size();
        runs.push_back(std::move(run));
        i = end;
    }
    if (runs.empty()) return {};

    // Every combination, the last run changing fastest: ascending order.
    WhollySpelled result;
    result.entries.reserve(total, digits.size());
    std::vector<std::size_t> choice(runs.size(), 0);
    std::string entry = digits;
    for (;;) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            entry.replace(runs[r].start, runs[r].covers[choice[r]].size(),
                          runs[r].covers[choice[r]]);
        }
        result.entries.push_back(entry);
        std::size_t r = runs.size();
        while (r > 0 && ++choice[r - 1] == runs[r - 1].covers.size()) choice[--r] = 0;
        if (r == 0) return result;
    }
}

}  // namespace tallamor
