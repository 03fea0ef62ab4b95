/*
 * Looks for a data file in a fixed list of folders, most of them relative to the executable, and
 * returns the first regular file found.
 */
#include "data_files.h"

#include <system_error>

namespace fs = std::filesystem;

fs::path ExecutablePath() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec);
}

fs::path FindDataFile(std::string_view name) {
    // A name with a slash is refused, so it can't lead into another folder.
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    const fs::path folder = ExecutablePath().parent_path();
    const fs::path candidates[] = {
        folder / name,
        folder / "data" / name,
        folder.parent_path() / "share" / "tallamor" / name,
        fs::path(TALLAMOR_DATA_DIR) / name,
    };
    // With an error code, a candidate that can't be examined is passed over instead of throwing.
    std::error_code ec;
    for (const auto& candidate : candidates) {
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}
