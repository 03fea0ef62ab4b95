#include "spelling_value.h"

#include <algorithm>
#include <cmath>

namespace tallamor {

ValueParts RunParts(bool afterWord) {
    ValueParts parts;
    parts[ValueFeature::Pieces] = afterWord ? 1 : 0;
    return parts;
}

double PairStrength(std::uint64_t count) {
    if (count == 0) return 0;
    // 10 million times and less: 1; 100 billion and more: 2.
    return 1.0 + std::clamp((std::log10(double(count)) - 7.0) / 4.0, 0.0, 1.0);
}

std::int64_t MostPairValue(const ValueWeights& weights) {
    ValueParts pair;
    pair[ValueFeature::Pairs] = 2;
    return std::max<std::int64_t>(0, ValueOf(weights, pair));
}

bool MemorableDigits(std::string_view run) {
    if (run.size() < kMinMemorableRun) return false;
    bool repeated = true, up = true, down = true, round = run.front() != '0';
    for (std::size_t i = 1; i < run.size(); ++i) {
        repeated = repeated && run[i] == run[0];
        up = up && run[i] == run[i - 1] + 1;
        down = down && run[i] == run[i - 1] - 1;
        round = round && run[i] == '0';
    }
    return repeated || up || down || round;
}

int SpellingScore(const ValueWeights& weights, std::int64_t value, std::size_t coverable) {
    if (value <= 0 || coverable == 0) return 0;
    const std::int64_t topValue =
        WordValue(weights, {kValueUnit, WordKind::Word, coverable, 0, true});
    if (topValue <= 0) return 0;
    const double score = 100.0 * std::sqrt(double(value) / double(topValue));
    return static_cast<int>(std::min(100.0, std::round(score)));
}

}  // namespace tallamor
