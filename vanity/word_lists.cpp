#include "word_lists.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "text_file.h"

namespace tallamor {

namespace fs = std::filesystem;

namespace {

struct LevelFile {
    int level;
    fs::path path;
};

// "english-words.35" and "american-words.35" up to maxLevel, by level.
std::vector<LevelFile> ScowlFiles(const fs::path& folder, int maxLevel) {
    std::vector<LevelFile> files;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        const std::string name = item.path().filename().string();
        for (std::string_view prefix : {"english-words.", "american-words."}) {
            if (!name.starts_with(prefix)) continue;
            const std::string_view digits = std::string_view(name).substr(prefix.size());
            int level = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), level);
            if (error == std::errc() && end == digits.data() + digits.size() &&
                digits.size() <= 2 && level <= maxLevel) {
                files.push_back({level, item.path()});
            }
        }
    }
    std::sort(files.begin(), files.end(), [](const LevelFile& a, const LevelFile& b) {
        return std::tie(a.level, a.path) < std::tie(b.level, b.path);
    });
    return files;
}

std::string CountsWarning(const fs::path& countsFile, const TextFile& counts) {
    const std::string consequence = ": ranking by word level only";
    if (countsFile.empty())
        return std::string("Warning: word frequency list ") + kWordCountsFile + " not found" +
               consequence;
    if (counts.status != ReadStatus::Ok)
        return "Warning: cannot read the word frequency list " + countsFile.string() + consequence;
    return {};
}

}  // namespace

DictionaryLoad LoadScowlDictionary(const fs::path& folder, int maxLevel, const fs::path& countsFile,
                                   Keypad keypad, std::string_view onlyIn) {
    const std::vector<LevelFile> files = ScowlFiles(folder, maxLevel);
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
        lists.push_back({std::move(text.text), file.level});
    }

    TextFile counts;
    if (!countsFile.empty()) counts = ReadTextFile(countsFile);
    DictionaryLoad load;
    load.warning = CountsWarning(countsFile, counts);
    load.dictionary.emplace(std::move(lists), std::move(counts.text), keypad, onlyIn);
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
