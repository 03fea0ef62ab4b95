#include "excluded_words.h"

#include <algorithm>

namespace tallamor {

namespace {

constexpr std::string_view kEndings[] = {"s",   "es", "ed", "d",   "er",   "ers",
                                         "ing", "in", "y",  "ier", "iest", "ness"};

bool Listed(std::string_view word, const std::vector<std::string_view>& excluded) {
    return std::binary_search(excluded.begin(), excluded.end(), word);
}

bool Listed(std::string_view word, const std::unordered_set<std::string_view>& excluded) {
    return excluded.contains(word);
}

template <typename Words>
bool ExcludedBy(std::string_view word, const Words& excluded) {
    if (Listed(word, excluded)) return true;
    for (const std::string_view ending : kEndings) {
        const bool plural = ending == "s" || ending == "es";
        const std::size_t shortest = plural ? kMinExcludedPluralStem : kMinExcludedStem;
        if (word.size() >= shortest + ending.size() && word.ends_with(ending) &&
            Listed(word.substr(0, word.size() - ending.size()), excluded)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string_view> ReadExcludedWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view word = text.substr(start, end - start);
        if (word.ends_with('\r')) word.remove_suffix(1);
        if (!word.empty() && word.front() != '#') words.push_back(word);
        start = end + 1;
    }
    std::sort(words.begin(), words.end());
    return words;
}

bool IsExcluded(std::string_view word, const std::vector<std::string_view>& excluded) {
    return ExcludedBy(word, excluded);
}

bool IsExcluded(std::string_view word, const std::unordered_set<std::string_view>& excluded) {
    return ExcludedBy(word, excluded);
}

}  // namespace tallamor
