#include "word_count.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tallamor {

std::size_t CountLetterDigits(std::string_view numberText) {
    return static_cast<std::size_t>(std::count_if(numberText.begin(), numberText.end(),
                                                  [](char c) { return c >= '2' && c <= '9'; }));
}

std::string CountWords(std::string_view numberText) {
    if (numberText.find_first_of("0123456789") == std::string_view::npos) return "0";

    // Big number in base 10^9 limbs, least significant first, multiplied by
    // as large a power of 3 at a time as keeps every product in 64 bits.
    constexpr std::uint64_t kBase = 1'000'000'000;
    constexpr unsigned kMaxStep = 19;  // 3^19 < 2^31
    std::vector<std::uint64_t> limbs{1};
    for (std::size_t left = CountLetterDigits(numberText); left > 0;) {
        const unsigned step = static_cast<unsigned>(std::min<std::size_t>(left, kMaxStep));
        std::uint64_t factor = 1;
        for (unsigned i = 0; i < step; ++i) factor *= 3;
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t value = limb * factor + carry;
            limb = value % kBase;
            carry = value / kBase;
        }
        while (carry > 0) {
            limbs.push_back(carry % kBase);
            carry /= kBase;
        }
        left -= step;
    }

    std::string decimal = std::to_string(limbs.back());
    char chunk[16];
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        std::snprintf(chunk, sizeof chunk, "%09llu", static_cast<unsigned long long>(*it));
        decimal += chunk;
    }
    return decimal;
}

std::string ReadableWordCount(std::size_t letterDigits) {
    constexpr std::size_t kExactUpTo = 40;
    if (letterDigits > kExactUpTo) return "3^" + std::to_string(letterDigits);
    return CountWords(std::string(letterDigits, '2') + "0");  // "0": one word without letters
}

}  // namespace tallamor
