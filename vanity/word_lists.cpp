#include "word_lists.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "text_file.h"

namespace tallamor {

namespace fs = std::filesystem;

namespace {

struct LevelFile {
    int level;
    fs::path path;
    WordKind kind;
};

struct ScowlCategory {
    std::string_view name;
    WordKind kind;
};

constexpr ScowlCategory kCategories[] = {
    {"english-words.", WordKind::Word},
    {"american-words.", WordKind::Word},
    {"english-upper.", WordKind::Name},
    {"american-upper.", WordKind::Name},
    {"english-proper-names.", WordKind::Name},
    {"american-proper-names.", WordKind::Name},
    {"english-abbreviations.", WordKind::Abbreviation},
    {"american-abbreviations.", WordKind::Abbreviation},
};

// "english-words.35", "american-upper.35" and the like up to maxLevel, by level.
std::vector<LevelFile> ScowlFiles(const fs::path& folder, int maxLevel, WordKinds kinds) {
    std::vector<LevelFile> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const auto& [prefix, kind] : kCategories) {
            if (!kinds.Has(kind) || !name.starts_with(prefix)) continue;
            const std::string_view digits = std::string_view(name).substr(prefix.size());
            if (digits.empty() || digits.size() > 2 ||
                digits.find_first_not_of("0123456789") != std::string_view::npos) {
                continue;
            }
            const int level = std::stoi(std::string(digits));
            if (level <= maxLevel) files.push_back({level, it->path(), kind});
        }
    }
    std::sort(files.begin(), files.end(), [](const LevelFile& a, const LevelFile& b) {
        return std::tie(a.level, a.path) < std::tie(b.level, b.path);
    });
    return files;
}

// Empty when the counts were read.
std::string CountsWarning(const fs::path& countsFile, const TextFile& counts) {
    std::string warning;
    if (countsFile.empty()) {
        warning = std::string("Warning: word frequency list ") + kWordCountsFile + " not found";
    } else if (counts.status != ReadStatus::Ok) {
        warning = "Warning: cannot read the word frequency list " + countsFile.string();
    } else {
        return {};
    }
    return warning + ": ranking by word level only";
}

}  // namespace

DictionaryLoad LoadScowlDictionary(const fs::path& folder, int maxLevel, const fs::path& countsFile,
                                   Keypad keypad, std::string_view onlyIn, WordKinds kinds) {
    const std::vector<LevelFile> files = ScowlFiles(folder, maxLevel, kinds);
    if (files.empty()) {
        return {std::nullopt,
                "No word lists in " + folder.string() + " up to level " + std::to_string(maxLevel) +
                    ": install the scowl package",
                {}};
    }
    std::vector<WordListText> lists;
    for (const LevelFile& file : files) {
        TextFile text = ReadTextFile(file.path);
        if (text.status != ReadStatus::Ok)
            return {std::nullopt, WordListReadMessage(file.path, text), {}};
        lists.push_back({std::move(text.text), file.level, file.kind});
    }

    TextFile counts;
    if (!countsFile.empty()) counts = ReadTextFile(countsFile);
    DictionaryLoad load;
    load.warning = CountsWarning(countsFile, counts);
    load.dictionary.emplace(std::move(lists), std::move(counts.text), keypad, onlyIn);
    if (load.warning.empty() && !load.dictionary->CountsDamage().empty()) {
        load.warning = "Warning: the word frequency list " + countsFile.string() + " is damaged (" +
                       load.dictionary->CountsDamage() + "): ranking by word level only";
    }
    if (load.dictionary->listedWords() == 0) {
        return {std::nullopt, "No usable word in the scowl lists of " + folder.string(), {}};
    }
    return load;
}

DictionaryLoad LoadListDictionary(const fs::path& file, Keypad keypad, std::string_view onlyIn) {
    TextFile text = ReadTextFile(file);
    if (text.status != ReadStatus::Ok) return {std::nullopt, WordListReadMessage(file, text), {}};
    std::vector<WordListText> lists;
    lists.push_back({std::move(text.text), 0});
    DictionaryLoad load;
    load.dictionary.emplace(std::move(lists), std::string(), keypad, onlyIn);
    if (load.dictionary->listedWords() == 0) {
        return {std::nullopt,
                "No usable word in the word list " + file.string() +
                    " (one word a line, letters a to z only)",
                {}};
    }
    return load;
}

}  // namespace tallamor
