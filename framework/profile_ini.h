#pragma once
// A small INI editor that keeps the file as the user left it.
//
// Reading: "[Section]" lines and "entry=value" lines; sections and entries
// match without regard to case, blanks around names and values are ignored,
// the first matching section and entry count. Writing changes only the line
// of its entry, or adds the entry at the end of its section, or adds the
// section at the end; every other byte stays. Files are written atomically.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The value of section/entry in INI text, or nothing when absent.
std::optional<std::string> IniRead(std::string_view text, std::string_view section,
                                   std::string_view entry);

// text with section/entry set to value.
std::string IniWrite(std::string_view text, std::string_view section, std::string_view entry,
                     std::string_view value);

// The leading decimal integer of value (blanks and a sign allowed), clamped
// to int; 0 when there is none.
int ParseLeadingInt(std::string_view value);

// Reads a profile file; nothing when it is missing, unreadable, no regular
// file or too large to be a profile.
std::optional<std::string> ReadProfileFile(const std::filesystem::path& path);

// Replaces the file's content atomically, creating its folder if needed.
bool WriteProfileFile(const std::filesystem::path& path, std::string_view content);
