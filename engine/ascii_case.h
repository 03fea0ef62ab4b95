#pragma once
// Case mapping of A-Z and a-z only; every other byte stays as it is, so
// results never depend on the locale.

#include <algorithm>
#include <string>
#include <string_view>

namespace tallamor {

inline char ToUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
inline char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline void ToUpperAscii(std::string& text) {
    for (char& c : text) c = ToUpperAscii(c);
}
inline void ToLowerAscii(std::string& text) {
    for (char& c : text) c = ToLowerAscii(c);
}

// Equal but for the case of ASCII letters: what profile names and command-line
// switches match by. Bytes beyond ASCII match only themselves.
inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

}  // namespace tallamor
