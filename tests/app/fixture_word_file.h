#pragma once
// The small scowl fixture's words in a compiled file, made once for a test
// program as the build makes the installed one: the windows read it through
// the programs' own loader.

#include <filesystem>
#include <stdexcept>

#include "temp_folder.h"
#include "word_lists.h"

inline const std::filesystem::path& FixtureWordFile() {
    namespace fs = std::filesystem;
    using tallamor::testing_support::WriteFile;
    static const tallamor::testing_support::TempFolder folder;
    static const fs::path file = [] {
        const fs::path fixtures = TALLAMOR_WORD_FIXTURES;
        WriteFile(folder.Path() / "pairs.txt", "# pairs\nflow err 10\n");
        WriteFile(folder.Path() / "offensive.txt", "# kept out\nbash\n");
        WriteFile(folder.Path() / "brands.txt", "# brands\n");
        const tallamor::CompiledFile compiled = tallamor::CompileScowlWords(
            fixtures / "scowl", tallamor::kDefaultLevel, fixtures / "scowl-counts.txt",
            folder.Path() / "pairs.txt", folder.Path() / "brands.txt",
            {folder.Path() / "offensive.txt"});
        if (!compiled.error.empty()) throw std::runtime_error(compiled.error);
        WriteFile(folder.Path() / "words.bin", compiled.bytes);
        return folder.Path() / "words.bin";
    }();
    return file;
}
