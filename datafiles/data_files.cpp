#include "data_files.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path ExecutablePath() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec);
}

fs::path FindDataFile(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    std::error_code ec;
    const fs::path folder = ExecutablePath().parent_path();
    if (folder.is_absolute()) {
        for (const fs::path& candidate :
             {folder / name, folder.parent_path() / "share" / "tallamor" / name}) {
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    const fs::path installed = fs::path(TALLAMOR_DATA_DIR) / name;
    if (fs::is_regular_file(installed, ec)) return installed;
    return {};
}

fs::path FindProgramModule(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    std::error_code ec;
    const fs::path folder = ExecutablePath().parent_path();
    if (folder.is_absolute()) {
        const fs::path beside = folder.parent_path() / TALLAMOR_MODULE_SUBDIR / name;
        if (fs::is_regular_file(beside, ec)) return beside;
    }
    const fs::path installed = fs::path(TALLAMOR_MODULE_DIR) / name;
    if (fs::is_regular_file(installed, ec)) return installed;
    return {};
}

fs::path UserFolder(const char* variable, std::string_view fallback) {
    const char* set = std::getenv(variable);
    if (set != nullptr && set[0] == '/') return set;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return fs::path(home) / fallback;
    return {};
}
