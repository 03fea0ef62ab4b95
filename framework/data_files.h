#pragma once
// Where the program's own files (tones, help page) are found: beside the
// executable first, then in the installed data folder.

#include <filesystem>
#include <string_view>

// The full path of the data file name, or an empty path when there is none.
std::filesystem::path FindDataFile(std::string_view name);

// The running executable's path (from /proc/self/exe).
std::filesystem::path ExecutablePath();
