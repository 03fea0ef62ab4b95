#pragma once
// The results file: a three-line header, each header line followed by an
// empty line, then one line per list entry, in the list's order.

#include <cstddef>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace tallamor {

// The list's entries, read in index order without copying the list.
struct ResultEntries {
    std::size_t count = 0;
    std::function<std::string_view(std::size_t index)> at;
};

// A write to the results file failed.
class WriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the header and the entries to out, which must be a text-mode stream
// (LF written as CR LF, see CrLfStreamBuf). Throws WriteError when out fails.
void WriteResultsFile(std::ostream& out, std::string_view permuted, const ResultEntries& entries);

}  // namespace tallamor
