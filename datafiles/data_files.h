#pragma once
// Where the programs find their own files (tones, help page, word counts):
// beside the executable, then in the share/tallamor folder beside its bin
// folder (the build's shared data folder, or an installation that was moved),
// then in the installed data folder. Standard library only: the dialog and
// tallamor-cli both use it.

#include <filesystem>
#include <string_view>

// The full path of the data file name, or an empty path when there is none.
std::filesystem::path FindDataFile(std::string_view name);

// The full path of the program's module name (a shared object loaded on
// demand): in the library folder beside the bin folder (the build's, or an
// installation that was moved), then in the installed one; or an empty path.
std::filesystem::path FindProgramModule(std::string_view name);

// A user's folder of the XDG base directories: $variable when it is an
// absolute path, else fallback under $HOME ("XDG_CACHE_HOME", ".cache");
// empty when neither is set.
std::filesystem::path UserFolder(const char* variable, std::string_view fallback);

// The running executable's path (from /proc/self/exe).
std::filesystem::path ExecutablePath();
