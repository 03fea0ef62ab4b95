/*
 * Saves the results by opening an AtomicFile, asking the caller for the content, writing it
 * through the CR LF layer and committing. Each stage that fails ends the sequence with its
 * verdict, and Commit is reached only after the whole text was written and flushed.
 */
#include "results_save.h"

#include <ostream>

#include "atomic_file.h"
#include "crlf_streambuf.h"

namespace tallamor {
namespace {

SaveVerdict WriteAndCommit(AtomicFile& file,
                           const std::function<ResultsFileContent()>& contentOnceOpen) {
    // The content holds views, so what they refer to must stay alive until WriteResultsTo returns.
    const ResultsFileContent content = contentOnceOpen();
    const SaveVerdict verdict = WriteResultsTo(file.Buffer(), content.permuted, content.entries);
    if (verdict != SaveVerdict::Saved) return verdict;
    return file.Commit() ? SaveVerdict::Saved : SaveVerdict::WriteFailed;
}

}  // namespace

SaveVerdict SaveResultsFile(const std::filesystem::path& path,
                            const std::function<ResultsFileContent()>& contentOnceOpen,
                            const TemporaryFileWatch& watch) {
    AtomicFile file(path);
    if (!file.Open()) return SaveVerdict::OpenFailed;
    if (watch) watch(file.Temporary());
    const SaveVerdict verdict = WriteAndCommit(file, contentOnceOpen);
    file.Discard();  // the temporary is gone before anyone reports a failure
    // Comes after Discard, because the empty path tells the watcher that no temporary is left.
    if (watch) watch({});
    return verdict;
}

SaveVerdict WriteResultsTo(std::streambuf& out, std::string_view permuted,
                           const ResultEntries& entries) {
    CrLfStreamBuf textMode(out);
    // Declared after textMode so that it is destroyed first, while its buffer still exists.
    std::ostream stream(&textMode);
    try {
        WriteResultsFile(stream, permuted, entries);
    } catch (const WriteError&) {
        return SaveVerdict::WriteFailed;
    }
    return SaveVerdict::Saved;
}

std::string OpenFailedMessage(std::string_view path) {
    return "Failed to open " + std::string(path);
}

}  // namespace tallamor
