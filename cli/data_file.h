#pragma once
// Where tallamor-cli finds its own data files (the word counts list): beside
// the executable first (the build folder), then the installed data folder.

#include <filesystem>
#include <string_view>

// The file's full path, or an empty path when there is none.
std::filesystem::path FindCliDataFile(std::string_view name);
