#pragma once
// Whether a word is kept out by a list of excluded (offensive) words: listed
// itself, or a listed word of kMinExcludedStem letters or more with an
// English ending (FUCKED, BITCHY), as the lists leave most of those out.
// Shorter listed words take only a plural's ending (a three-letter slur and
// an s): too many innocent words begin with them (cumin).

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tallamor {

inline constexpr std::size_t kMinExcludedStem = 4;
inline constexpr std::size_t kMinExcludedPluralStem = 3;

// The words of a list text, one a line (LF or CR LF) after # comment lines,
// sorted; they point into text.
std::vector<std::string_view> ReadExcludedWords(std::string_view text);

// excluded: sorted.
bool IsExcluded(std::string_view word, const std::vector<std::string_view>& excluded);
// The same by hashing: for checking every word of a list at once.
bool IsExcluded(std::string_view word, const std::unordered_set<std::string_view>& excluded);

}  // namespace tallamor
