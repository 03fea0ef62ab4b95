#include "keypad_tables.h"

#include <algorithm>

namespace tallamor {

std::string InsertDash(std::string_view word, std::ptrdiff_t position) {
    const auto n = static_cast<std::ptrdiff_t>(word.size());
    const auto left = std::clamp<std::ptrdiff_t>(position, 0, n);
    const auto right = std::clamp<std::ptrdiff_t>(n - position, 0, n);
    std::string result;
    result.reserve(word.size() + 1);
    result.append(word.substr(0, static_cast<std::size_t>(left)));
    result.push_back('-');
    result.append(word.substr(word.size() - static_cast<std::size_t>(right)));
    return result;
}

}  // namespace tallamor
