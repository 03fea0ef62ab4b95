#pragma once
// The most words Words will list: 3 to the 15th, fifteen letter digits.
// Larger lists would take gigabytes of memory and minutes to fill.

#include <cstdint>
#include <string>

inline constexpr std::uint64_t kMaxListedWords = 14'348'907;

// True when a decimal word count is above the limit.
inline bool ExceedsWordLimit(const std::string& decimalCount) {
    return decimalCount.size() > 19 || std::stoull(decimalCount) > kMaxListedWords;
}
