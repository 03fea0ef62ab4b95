#include "language_words.h"

#include <cstdlib>
#include <ostream>
#include <system_error>

#include "ascii_case.h"
#include "atomic_file.h"
#include "data_files.h"

using namespace tallamor;
namespace fs = std::filesystem;

namespace {

constexpr Language kLanguages[] = {
    {"de", "German", "wngerman", "/usr/share/dict/ngerman"},
    {"fr", "French", "wfrench", "/usr/share/dict/french"},
    {"es", "Spanish", "wspanish", "/usr/share/dict/spanish"},
    {"nl", "Dutch", "wdutch", "/usr/share/dict/dutch"},
    {"it", "Italian", "witalian", "/usr/share/dict/italian"},
    {"pt", "Portuguese", "wportuguese", "/usr/share/dict/portuguese"},
    {"sv", "Swedish", "wswedish", "/usr/share/dict/swedish"},
};

fs::path CacheFolder() {
    const fs::path cache = UserFolder("XDG_CACHE_HOME", ".cache");
    return cache.empty() ? cache : cache / "tallamor";
}

// Whether file was made from list as it is now: written after it.
bool UpToDate(const fs::path& file, const fs::path& list) {
    std::error_code ec;
    const auto made = fs::last_write_time(file, ec);
    if (ec) return false;
    const auto changed = fs::last_write_time(list, ec);
    return !ec && made >= changed;
}

// Keeps bytes in file for later runs; a cache that cannot be written only
// costs the next run the compiling again.
void KeepInCache(const std::string& bytes, const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    AtomicFile out(file);
    if (!out.Open()) return;
    std::ostream stream(&out.Buffer());
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream.flush()) {
        out.Discard();
        return;
    }
    out.Commit();
}

}  // namespace

const Language* FindLanguage(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (EqualsIgnoringAsciiCase(code, language.code)) return &language;
    }
    return nullptr;
}

std::vector<const Language*> OtherLanguages() {
    std::vector<const Language*> languages;
    for (const Language& language : kLanguages) languages.push_back(&language);
    return languages;
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes = {"en"};
    for (const Language& language : kLanguages) codes.emplace_back(language.code);
    return codes;
}

DictionaryLoad LoadLanguageWords(const Language& language, Keypad keypad, std::string_view onlyIn,
                                 std::string ownWords, bool allowOffensive) {
    const std::string name = std::string("words-") + language.code + ".bin";
    const CompiledChoice all{kMaxLevel, WordKinds::All(), allowOffensive};
    if (const fs::path built = FindDataFile(name); !built.empty())
        return LoadCompiledDictionary(built, all, keypad, onlyIn, std::move(ownWords));

    std::error_code ec;
    if (!fs::is_regular_file(language.list, ec)) {
        DictionaryLoad missing;
        missing.error = std::string("No ") + language.name + " words: " + language.list +
                        " is not installed. Install the " + language.package +
                        " package (sudo apt-get install " + language.package +
                        "), or name a word list with --dict";
        return missing;
    }
    const std::string offensiveName = std::string("offensive-words-") + language.code + ".txt";
    const fs::path offensive = FindDataFile(offensiveName);
    std::string warning;
    if (offensive.empty() && !allowOffensive) {
        warning = std::string("Warning: the list of offensive ") + language.name + " words " +
                  offensiveName + " was not found: offensive words are not kept out";
    }
    const fs::path folder = CacheFolder();
    const fs::path cached = folder.empty() ? fs::path() : folder / name;
    if (!cached.empty() && UpToDate(cached, language.list) &&
        (offensive.empty() || UpToDate(cached, offensive))) {
        DictionaryLoad load =
            LoadCompiledDictionary(cached, all, keypad, onlyIn, std::string(ownWords));
        load.warning = warning;
        if (load.dictionary) return load;  // else made by another version: made again
    }
    CompiledFile compiled = CompileWordList(language.list, offensive);
    if (!compiled.error.empty()) return {std::nullopt, std::move(compiled.error), {}};
    if (!cached.empty()) KeepInCache(compiled.bytes, cached);
    auto words = CompiledWords::FromBytes(std::move(compiled.bytes), language.list);
    if (auto* error = std::get_if<std::string>(&words)) return {std::nullopt, *error, {}};
    DictionaryLoad load;
    load.dictionary.emplace(std::move(std::get<0>(words)), all, std::move(ownWords), keypad,
                            onlyIn);
    load.warning = warning;
    return load;
}
