#include "excluded_words.h"

#include <algorithm>

namespace tallamor {

namespace {

constexpr std::string_view kEndings[] = {"s",   "es", "ed", "d",   "er",   "ers",
                                         "ing", "in", "y",  "ier", "iest", "ness"};

bool Listed(std::string_view word, const std::vector<std::string_view>& excluded) {
    return std::binary_search(excluded.begin(), excluded.end(), word);
}

}  // namespace

bool IsExcluded(std::string_view word, const std::vector<std::string_view>& excluded) {
    if (Listed(word, excluded)) return true;
    for (const std::string_view ending : kEndings) {
        if (word.size() >= kMinExcludedStem + ending.size() && word.ends_with(ending) &&
            Listed(word.substr(0, word.size() - ending.size()), excluded)) {
            return true;
        }
    }
    return false;
}

}  // namespace tallamor
