#pragma once
// Contact details shown by About. Example domains and a fictitious number.

#include <string_view>

inline constexpr std::string_view kAuthorName = "Orlenby";
inline constexpr std::string_view kWorkEmail = "orlenby@work.example.com";
inline constexpr std::string_view kSecondEmail = "orlenby@mail.example.org";
inline constexpr std::string_view kWebPage = "https://www.example.net/~orlenby/";
inline constexpr std::string_view kOrganisation = "Example Keypad Works, Springfield";
inline constexpr std::string_view kTelephone = "+1 555 0100 ext. 42";
