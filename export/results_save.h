#pragma once
// Saving the results file: the one sequence every front end runs. The file is
// opened (AtomicFile), written through the text-mode layer (CrLfStreamBuf) by
// WriteResultsFile and put in place; the front end maps the verdict to its
// own way of reporting.

#include <filesystem>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

#include "results_file.h"

namespace tallamor {

enum class SaveVerdict {
    Saved,
    OpenFailed,   // nothing was created or changed
    WriteFailed,  // a write, the flush or putting the file in place failed
};

// What to write. Asked for only once the file is open: a save that cannot
// open its file changes nothing, not even what the dialog shows.
struct ResultsFileContent {
    std::string_view permuted;
    ResultEntries entries;
};

// Told the temporary file's path once the file is open, and an empty path
// once it is gone (put in place or removed), so that an interrupted process
// can remove it. The path is empty from the start when the file is written
// in place.
using TemporaryFileWatch = std::function<void(const std::filesystem::path& temporary)>;

SaveVerdict SaveResultsFile(const std::filesystem::path& path,
                            const std::function<ResultsFileContent()>& contentOnceOpen,
                            const TemporaryFileWatch& watch = {});

// The same bytes to an output that is already open, such as standard output:
// Saved or WriteFailed.
SaveVerdict WriteResultsTo(std::streambuf& out, std::string_view permuted,
                           const ResultEntries& entries);

// What the user is told for OpenFailed.
std::string OpenFailedMessage(std::string_view path);

}  // namespace tallamor
