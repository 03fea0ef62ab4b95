#pragma once
// Where a Dictionary's words come from: Debian's scowl lists up to a level by
// default, or one word list file instead; and the word counts that rank them.
// Loading returns the dictionary or one line that says what is wrong.

#include <filesystem>
#include <optional>
#include <string>

#include "dictionary.h"

namespace tallamor {

inline constexpr const char* kScowlFolder = "/usr/share/dict/scowl";
inline constexpr int kDefaultLevel = 50;
inline constexpr int kMinLevel = 10;
inline constexpr int kMaxLevel = 95;
// The spoken-English word counts, installed with the program.
inline constexpr const char* kWordCountsFile = "word-counts.txt";

// Which kinds of words a dictionary holds: a set of WordKind bits.
struct WordKinds {
    bool words = true;
    bool names = false;
    bool abbreviations = false;

    static WordKinds All() { return {true, true, true}; }
    bool Has(WordKind kind) const {
        switch (kind) {
            case WordKind::Own:
                return true;
            case WordKind::Word:
                return words;
            case WordKind::Name:
                return names;
            case WordKind::Abbreviation:
                return abbreviations;
        }
        return false;
    }
};

// The offensive words kept out of spellings, installed with the program.
inline constexpr const char* kOffensiveWordsFile = "offensive-words.txt";
// How often two words are said together, installed with the program.
inline constexpr const char* kWordPairsFile = "word-pairs.txt";

// What a load adds to its lists, and keeps out of them.
struct WordAdditions {
    std::string own;  // the user's own words, one a line: they rank first
    // The word pairs that favour phrases (kWordPairsFile): nullopt ranks
    // without them; an empty path means the list was not found, which the
    // load warns of.
    std::optional<std::filesystem::path> pairsFile;
    // The words kept out (kOffensiveWordsFile): nullopt keeps nothing out;
    // an empty path means the list was not found, which the load warns of.
    std::optional<std::filesystem::path> excludedFile;
};

struct DictionaryLoad {
    std::optional<Dictionary> dictionary;  // empty when error says why
    std::string error;                     // one line naming the file, or the scowl package
    std::string warning;  // lines: what goes on without the counts or the excluded words
};

// The english- and american- lists of folder for every level NN up to
// maxLevel, of the kinds asked for: -words.NN, names from -upper.NN and
// -proper-names.NN, -abbreviations.NN. Each word keeps its level and kind,
// ranked by the counts file (an empty path when none was found). onlyIn: see
// Dictionary.
DictionaryLoad LoadScowlDictionary(const std::filesystem::path& folder, int maxLevel,
                                   const std::filesystem::path& countsFile, Keypad keypad,
                                   std::string_view onlyIn = {}, WordKinds kinds = {},
                                   const WordAdditions& additions = {});

// Every word of one list; its words all rank alike.
DictionaryLoad LoadListDictionary(const std::filesystem::path& file, Keypad keypad,
                                  std::string_view onlyIn = {},
                                  const WordAdditions& additions = {});

}  // namespace tallamor
