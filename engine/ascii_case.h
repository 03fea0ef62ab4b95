#pragma once
// Case mapping of A-Z and a-z only; every other byte stays as it is, so
// results never depend on the locale.

#include <string>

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

}  // namespace tallamor
