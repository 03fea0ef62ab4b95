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

std::string CountWords(std::string_view numberText, Keypad keypad) {
    if (numberText.find_first_of("0123456789") == std::string_view::npos) return "0";

    // Big number in base 10^9 limbs, least significant first, multiplied by
    // as large a power of the group size at a time as keeps every product in
    // 64 bits.
    constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint64_t> limbs{1};
    auto multiplyByPower = [&limbs](std::uint64_t base, std::size_t exponent) {
        while (exponent > 0) {
            std::uint64_t factor = 1;
            for (; exponent > 0 && factor * base < (std::uint64_t{1} << 31); --exponent) {
                factor *= base;
            }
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
        }
    };
    std::size_t groupsOfFour = 0;
    for (char c : numberText) {
        if (c >= '2' && c <= '9' &&
            LetterGroups(keypad)[static_cast<std::size_t>(c - '0')].size() == 4) {
            ++groupsOfFour;
        }
    }
    multiplyByPower(3, CountLetterDigits(numberText) - groupsOfFour);
    multiplyByPower(4, groupsOfFour);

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
