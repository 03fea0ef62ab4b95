#include "word_count.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace tallamor {

namespace {

// How many letter digits of the text stand for three letters and how many
// for four on the keypad.
struct LetterGroupSizes {
    std::size_t threes = 0;
    std::size_t fours = 0;
};

LetterGroupSizes CountGroupSizes(std::string_view numberText, Keypad keypad) {
    LetterGroupSizes sizes;
    for (char c : numberText) {
        if (c < '2' || c > '9') continue;
        if (LetterGroups(keypad)[static_cast<std::size_t>(c - '0')].size() == 4) {
            ++sizes.fours;
        } else {
            ++sizes.threes;
        }
    }
    return sizes;
}

std::string ReadablePowers(LetterGroupSizes sizes) {
    // The exact count while every product fits; the loop ends at the first
    // overflow, so it never runs more than 64 times.
    std::uint64_t words = 1;
    bool fits = true;
    for (const auto& [base, exponent] : {std::pair{3u, sizes.threes}, std::pair{4u, sizes.fours}}) {
        for (std::size_t i = 0; fits && i < exponent; ++i) {
            fits = words <= std::numeric_limits<std::uint64_t>::max() / base;
            words *= base;
        }
    }
    if (fits) return std::to_string(words);

    std::string powers;
    if (sizes.threes > 0) powers = "3^" + std::to_string(sizes.threes);
    if (sizes.fours > 0) powers += (powers.empty() ? "4^" : "*4^") + std::to_string(sizes.fours);
    return powers;
}

}  // namespace

std::size_t CountLetterDigits(std::string_view numberText) {
    return static_cast<std::size_t>(
        std::count_if(numberText.begin(), numberText.end(), IsLetterDigit));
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
    const LetterGroupSizes sizes = CountGroupSizes(numberText, keypad);
    multiplyByPower(3, sizes.threes);
    multiplyByPower(4, sizes.fours);

    std::string decimal = std::to_string(limbs.back());
    char chunk[16];
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        std::snprintf(chunk, sizeof chunk, "%09llu", static_cast<unsigned long long>(*it));
        decimal += chunk;
    }
    return decimal;
}

std::string ReadableWordCount(std::string_view numberText, Keypad keypad) {
    return ReadablePowers(CountGroupSizes(numberText, keypad));
}

std::string ReadableWordCount(std::size_t letterDigits) {
    return ReadablePowers({letterDigits, 0});
}

}  // namespace tallamor
