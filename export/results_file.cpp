#include "results_file.h"

#include <string>

namespace tallamor {

void WriteResultsFile(std::ostream& out, std::string_view permuted, const ResultEntries& entries) {
    auto write = [&out](std::string_view text) {
        if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) {
            throw WriteError("write failed");
        }
    };
    write("Created by Tallamor - Orlenby\n\n");
    write("Number/Word = ");
    write(permuted);
    write("\n\n");
    // The count of the lines that follow; unsigned, so a huge list never
    // shows a negative number.
    write("Permutations: " + std::to_string(entries.count) + "\n\n");
    for (std::size_t i = 0; i < entries.count; ++i) {
        write(entries.at(i));
        write("\n");
    }
    if (!out.flush()) throw WriteError("flush failed");
}

}  // namespace tallamor
