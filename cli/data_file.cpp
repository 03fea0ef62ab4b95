#include "data_file.h"

#include <system_error>
#include <vector>

namespace fs = std::filesystem;

fs::path FindCliDataFile(std::string_view name) {
    std::error_code ec;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ec).parent_path();
    std::vector<fs::path> candidates;
    if (folder.is_absolute()) {
        candidates.push_back(folder / name);
        candidates.push_back(folder.parent_path() / "share" / "tallamor" /
                             name);  // a moved install
    }
    candidates.push_back(fs::path(TALLAMOR_DATA_DIR) / name);
    for (const fs::path& candidate : candidates) {
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}
