#pragma once
// Where a Dictionary's words come from: the word file compiled at build time
// from Debian's scowl lists, or word lists compiled in memory the same way
// (the scowl lists themselves, one word list file, lists at hand); and the
// word counts that rank them. Loading returns the dictionary or one line that
// says what is wrong.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary.h"

namespace tallamor {

inline constexpr const char* kScowlFolder = "/usr/share/dict/scowl";
inline constexpr int kDefaultLevel = 50;
inline constexpr int kMinLevel = 10;
inline constexpr int kMaxLevel = 95;
// The spoken-English word counts, installed with the program.
inline constexpr const char* kWordCountsFile = "word-counts.txt";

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
    // Takes the pairs and the excluded words from here instead of the files
    // (LoadListDictionary): a compiled file's, as the programs install it.
    std::shared_ptr<const CompiledWords> compiled;
    bool offensive = false;  // with compiled: keep the offensive words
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

// The words of the compiled file (kCompiledWordsFile; an empty path when it
// was not found) that choice takes, with the user's own words. An error names
// the file and says what to do when it is missing, cut off, damaged or of
// another version.
DictionaryLoad LoadCompiledDictionary(const std::filesystem::path& file,
                                      const CompiledChoice& choice, Keypad keypad,
                                      std::string_view onlyIn = {}, std::string ownWords = {});

// Brands have no scowl level: they count as this one, kept by the default.
inline constexpr int kBrandLevel = kDefaultLevel;

// The bytes of a compiled file (CompileWords) of the scowl lists of folder up
// to maxLevel, every kind, and the brands of brandsFile (one a line, as
// written: letters only, FedEx), with the counts, the pairs and the excluded
// words of those files (one a line in each excluded file), and counts by use
// for the words without one (useFile, when given: word_use.h); or error,
// naming what is missing.
struct CompiledFile {
    std::string bytes;
    std::string error;
};
CompiledFile CompileScowlWords(const std::filesystem::path& folder, int maxLevel,
                               const std::filesystem::path& countsFile,
                               const std::filesystem::path& pairsFile,
                               const std::filesystem::path& brandsFile,
                               const std::vector<std::filesystem::path>& excludedFiles,
                               const std::filesystem::path& useFile = {});

// The bytes of a compiled file of one language's word list (UTF-8 or
// Latin-1, one word a line, as Debian's wngerman and the like install them):
// each word on the keys of its letters (marked_letters.h), shown as written,
// all of one kind and without levels or counts; with the language's
// offensive words (keypad letters, one a line) when there is a list of them.
CompiledFile CompileWordList(const std::filesystem::path& list,
                             const std::filesystem::path& excludedFile = {});

// Lists at hand, each of words one a line (LF or CR LF) of one level and
// kind, compiled in memory with the texts that rank and filter them: the
// words whose letters all have keys on the keypad, lower-cased, names shown
// as written, abbreviations only in capitals; a list of kind Own holds the
// user's own words. onlyIn: see Dictionary.
struct WordListText {
    std::string text;
    int level = 0;  // its words' level: 10 most common ... 95 rarest; 0 for none
    WordKind kind = WordKind::Word;
};
struct WordData {
    std::string counts;    // how often each word is said (word_counts.h)
    std::string pairs;     // how often two words are said together (word_pairs.h)
    std::string excluded;  // words kept out, one a line after # comments
};
Dictionary CompileDictionary(const std::vector<WordListText>& lists, WordData data, Keypad keypad,
                             std::string_view onlyIn = {});

// Every word of one list; its words all rank alike.
DictionaryLoad LoadListDictionary(const std::filesystem::path& file, Keypad keypad,
                                  std::string_view onlyIn = {},
                                  const WordAdditions& additions = {});

}  // namespace tallamor
