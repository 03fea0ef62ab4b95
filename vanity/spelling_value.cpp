#include "spelling_value.h"

#include <algorithm>
#include <cmath>

namespace tallamor {

std::int64_t WordValue(std::int64_t weight, std::size_t digits, std::size_t extra) {
    const auto d = static_cast<std::int64_t>(digits);
    return weight * d * d - kPiecePenalty - kExtraLetterCost * static_cast<std::int64_t>(extra);
}

int SpellingScore(std::int64_t value, std::size_t coverable) {
    if (value <= 0 || coverable == 0) return 0;
    const double score = 100.0 * std::sqrt(double(value) / double(kValueUnit)) / double(coverable);
    return static_cast<int>(std::min(100.0, std::round(score)));
}

}  // namespace tallamor
