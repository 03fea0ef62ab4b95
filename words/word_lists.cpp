/*
 * Turns word lists, on disk or in memory, into a Dictionary or into the bytes of a compiled word
 * file. Lines that pass the checks become records of a CompiledWordsInput; CompileWords makes
 * bytes of them, and loads from lists read these back with CompiledWords::FromBytes, so the
 * Dictionary is built from CompiledWords whatever the source. A word list that cannot be read ends
 * a load with an error, while missing counts, pairs or excluded words add a warning and the load
 * goes on. Compiling to a file is stricter: there such a gap is an error too.
 */
#include "word_lists.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <tuple>
#include <variant>
#include <vector>

#include "ascii_case.h"
#include "key_map.h"
#include "marked_letters.h"
#include "text_file.h"
#include "word_counts.h"
#include "word_use.h"

namespace tallamor {

namespace fs = std::filesystem;

namespace {

// One list file found in the scowl folder: level is the number that ends its name, kind comes from
// the part before it.
struct LevelFile {
    int level;
    fs::path path;
    WordKind kind;
};

struct ScowlCategory {
    std::string_view name;
    WordKind kind;
};

// Each prefix ends in its dot and none is the start of another, so a file name matches one row at
// most. Files with other prefixes are passed over.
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
    // The error_code forms do not throw: a folder that is missing or cannot be opened leaves files
    // empty, which the callers report as an error.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const auto& [prefix, kind] : kCategories) {
            if (!kinds.Has(kind) || !name.starts_with(prefix)) continue;
            const std::string_view digits = std::string_view(name).substr(prefix.size());
            // One or two digits and nothing else: english-words.35 gives 35, while
            // english-words.35.bak or a three-digit ending is passed over. This also keeps stoi
            // below from throwing, as it would on no digits or on a number too large for int.
            if (digits.empty() || digits.size() > 2 ||
                digits.find_first_not_of("0123456789") != std::string_view::npos) {
                continue;
            }
            const int level = std::stoi(std::string(digits));
            if (level <= maxLevel) files.push_back({level, it->path(), kind});
        }
    }
    // A directory is walked in no set order; sorting by level, then path, adds the records of the
    // same files in the same order each time, lowest level first.
    std::sort(files.begin(), files.end(), [](const LevelFile& a, const LevelFile& b) {
        return std::tie(a.level, a.path) < std::tie(b.level, b.path);
    });
    return files;
}

// Every line of a list can become an index entry, and a short line is far
// smaller than one: a list of short lines would take many times its size in
// memory. Up to a million lines any list is taken; beyond that its lines must
// average 8 bytes, as real lists do (scowl's average 11), which keeps the
// index within four times the list's size.
constexpr std::size_t kFreeLines = 1'000'000;
constexpr std::size_t kMinBytesPerLine = 8;
// Entries of at most 32 bytes for lines of 8 are what makes the four times above hold: a larger
// Entry needs a larger kMinBytesPerLine.
static_assert(sizeof(Dictionary::Entry) <= 4 * kMinBytesPerLine);

bool TooManyLines(std::string_view text) {
    if (text.size() <= kFreeLines) return false;  // no more lines than bytes
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
                       (text.ends_with('\n') ? 0 : 1);
    // In 4,000,000 bytes a million lines are allowed, as an eighth of the size would be 500,000;
    // in 16,000,000 bytes the limit is 2,000,000 lines.
    return lines > std::max(kFreeLines, text.size() / kMinBytesPerLine);
}

// The text of one list, or the line that says why it cannot be used.
struct ListText {
    std::string text;
    std::string error;
};

// Callers must test error and not text, since a list that was read may be empty as well.
ListText ReadWordList(const fs::path& path) {
    TextFile file = ReadTextFile(path);
    if (file.status != ReadStatus::Ok) return {{}, WordListReadMessage(path, file)};
    if (TooManyLines(file.text)) {
        return {{},
                "The word list " + path.string() +
                    " has too many short lines: beyond a million lines, a list needs 8 bytes a "
                    "line on average"};
    }
    return {std::move(file.text), {}};
}

// Whether the text has words (lines of letters a to z) that only the modern
// keypad dials, and no other line: a list of words with q or z. Stops at the
// first other line, which in a usable list is one of the first.
bool OnlyModernKeypadWords(std::string_view text) {
    // Each letter is looked up on both keypads: quiz has all its keys on the modern one but lacks
    // q and z on the classic one, so it counts; cat has keys on both and ends the search with
    // false.
    const KeyMap classic(Keypad::Classic);
    const KeyMap modern(Keypad::Modern);
    bool found = false;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no LF, and remove_prefix must not go past the end of the view.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.size() > kMaxWordLetters) return false;
        bool modernOnly = false;
        for (char c : line) {
            const char letter = ToLowerAscii(c);
            if (modern.DigitOf(letter) == '\0') return false;
            modernOnly = modernOnly || classic.DigitOf(letter) == '\0';
        }
        if (!modernOnly) return false;
        found = true;
    }
    // Still false for a text of blank lines, so an empty list is not blamed on the keypad.
    return found;
}

// Empty when the counts were read.
std::string CountsWarning(const fs::path& countsFile, const TextFile& counts) {
    std::string warning;
    // The path is tested first: when it is empty no file was read, and the status in counts means
    // nothing.
    if (countsFile.empty()) {
        warning = std::string("Warning: word frequency list ") + kWordCountsFile + " not found";
    } else if (counts.status != ReadStatus::Ok) {
        warning = "Warning: cannot read the word frequency list " + countsFile.string();
    } else {
        return {};
    }
    return warning + ": ranking by word level only";
}

// The excluded words' text, or the line that warns it is missing.
std::string ExcludedWords(const WordAdditions& additions, std::string& warning) {
    if (!additions.excludedFile) return {};
    const fs::path& file = *additions.excludedFile;
    if (!file.empty()) {
        TextFile text = ReadTextFile(file);
        // Returning a member does not move it by itself, hence the explicit move.
        if (text.status == ReadStatus::Ok) return std::move(text.text);
    }
    // warning may already hold the line about the counts; this one goes below it.
    if (!warning.empty()) warning += '\n';
    warning += std::string("Warning: the list of offensive words ") +
               (file.empty() ? std::string(kOffensiveWordsFile) + " was not found"
                             : file.string() + " cannot be read") +
               ": offensive words are not kept out";
    return {};
}

// Adds the words of a list text, one a line (LF or CR LF): the lines of
// letters a-z (either case) that all have keys, lower-cased, with their
// counts; names shown as written, abbreviations only in capitals.
void AddListWords(CompiledWordsInput& input, std::string_view text, int level, WordKind kind,
                  const WordCounts& counts, const KeyMap& keys) {
    std::string letters;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final LF find gives npos, which min turns into the end of the text; start then
        // lands one past it and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.size() > kMaxWordLetters) continue;
        letters = line;
        ToLowerAscii(letters);
        // The keypad decides which words get in: on the classic one quiz is dropped here and never
        // becomes a record. A digit, hyphen or apostrophe in a line drops it on either keypad.
        const bool dialled = std::all_of(letters.begin(), letters.end(), [&](char c) {
            return c >= 'a' && c <= 'z' && keys.DigitOf(c) != '\0';
        });
        if (!dialled) continue;
        // Tested on the line as written, since letters is lower-case by now. The line is known to
        // hold letters alone, so no small one means all capitals: as abbreviations USA is taken,
        // Mr and a lone A are not.
        const bool capitals =
            std::none_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (kind == WordKind::Abbreviation && (letters.size() < 2 || !capitals)) continue;
        // A plain word is shown in lower case even if the list has a capital; other kinds keep
        // theirs. The count is looked up by the lower-case letters in both cases.
        input.Add(letters, kind == WordKind::Word ? std::string_view(letters) : line,
                  counts.CountOf(letters), level, kind);
    }
}

// The words of input with the pairs and excluded words additions asks for,
// compiled in memory into a dictionary (name: for messages).
void Build(DictionaryLoad& load, CompiledWordsInput input, const CompiledChoice& choice,
           Keypad keypad, std::string_view onlyIn, const WordAdditions& additions,
           const fs::path& name) {
    const auto warn = [&](const std::string& line) {
        if (!load.warning.empty()) load.warning += '\n';
        load.warning += line;
    };
    // Stays null when the pairs are read from a file, as they are then compiled into input. With
    // additions.compiled input.pairs stays empty, and the dictionary is handed this pointer for
    // the pairs.
    std::shared_ptr<const CompiledWords> pairsFrom;
    // compiled goes before the files: when it is set, pairsFile and excludedFile are not looked at
    // and cannot cause a warning.
    if (additions.compiled) {
        pairsFrom = additions.compiled;
        // The offensive flag counts in this branch alone; with files, leaving excludedFile unset
        // has the same effect.
        if (!additions.offensive) input.excluded = additions.compiled->Excluded();
    } else {
        input.excluded = ExcludedWords(additions, load.warning);
        if (additions.pairsFile) {
            const fs::path& file = *additions.pairsFile;
            TextFile pairs;
            if (!file.empty()) pairs = ReadTextFile(file);
            if (file.empty() || pairs.status != ReadStatus::Ok) {
                warn(std::string("Warning: the word pairs list ") +
                     (file.empty() ? std::string(kWordPairsFile) + " was not found"
                                   : file.string() + " cannot be read") +
                     ": ranking without phrases");
            } else if (const std::string damage = WordPairs(pairs.text).Damage(); !damage.empty()) {
                warn("Warning: the word pairs list " + file.string() + " is damaged (" + damage +
                     "): ranking without phrases");
            } else {
                // The check above worked on a copy of the text, so the original is whole and can
                // be moved. Pairs that fail the check stay out of input.
                input.pairs = std::move(pairs.text);
            }
        }
    }
    auto compiled = CompiledWords::FromBytes(CompileWords(std::move(input)), name);
    // FromBytes gives either the words or a line of error. On an error the dictionary stays empty,
    // and the warnings gathered so far remain in load.
    if (auto* error = std::get_if<std::string>(&compiled)) {
        load.error = std::move(*error);
        return;
    }
    // The user's own words go straight to the dictionary, not through input, so they are not among
    // the compiled records.
    load.dictionary.emplace(std::move(std::get<0>(compiled)), choice, additions.own, keypad, onlyIn,
                            std::move(pairsFrom));
}

// Every word a list of levels holds, at any level, of any kind.
constexpr CompiledChoice kEveryWord{kMaxLevel, WordKinds{true, true, true, true}, false};

}  // namespace

DictionaryLoad LoadScowlDictionary(const fs::path& folder, int maxLevel, const fs::path& countsFile,
                                   Keypad keypad, std::string_view onlyIn, WordKinds kinds,
                                   const WordAdditions& additions) {
    // maxLevel and kinds do their work here, by choosing the files; that is why Build can be given
    // kEveryWord below.
    const std::vector<LevelFile> files = ScowlFiles(folder, maxLevel, kinds);
    if (files.empty()) {
        return {std::nullopt,
                "No word lists in " + folder.string() + " up to level " + std::to_string(maxLevel) +
                    ": install the scowl package",
                {}};
    }
    TextFile countsText;
    if (!countsFile.empty()) countsText = ReadTextFile(countsFile);
    DictionaryLoad load;
    load.warning = CountsWarning(countsFile, countsText);
    const WordCounts counts(load.warning.empty() ? std::move(countsText.text) : std::string());
    // Tested only when the list was read, so that the line from CountsWarning is not overwritten.
    if (load.warning.empty() && !counts.Damage().empty()) {
        load.warning = "Warning: the word frequency list " + countsFile.string() + " is damaged (" +
                       counts.Damage() + "): ranking by word level only";
    }
    CompiledWordsInput input;
    const KeyMap keys(keypad);
    for (const LevelFile& file : files) {
        ListText list = ReadWordList(file.path);
        // One unreadable list ends the whole load, where going on would leave its words out
        // unnoticed. The result is a new one, without any warning about the counts.
        if (!list.error.empty()) return {std::nullopt, std::move(list.error), {}};
        AddListWords(input, list.text, file.level, file.kind, counts, keys);
    }
    if (input.records.empty())
        return {std::nullopt, "No usable word in the scowl lists of " + folder.string(), {}};
    // load may already hold a warning about the counts; Build adds its lines below it.
    Build(load, std::move(input), kEveryWord, keypad, onlyIn, additions, folder);
    return load;
}

DictionaryLoad LoadCompiledDictionary(const fs::path& file, const CompiledChoice& choice,
                                      Keypad keypad, std::string_view onlyIn,
                                      std::string ownWords) {
    const auto advice = ": reinstall tallamor, or name a word list with --dict";
    auto opened = CompiledWords::Open(file);
    if (auto* error = std::get_if<std::string>(&opened)) return {std::nullopt, *error + advice, {}};
    DictionaryLoad load;
    load.dictionary.emplace(std::move(std::get<0>(opened)), choice, std::move(ownWords), keypad,
                            onlyIn);
    // The number belongs to the dictionary, so this test has to follow emplace. One damaged record
    // is enough to refuse the file: the result returned is a new one without the dictionary.
    if (load.dictionary->damagedRecords() > 0) {
        return {std::nullopt, "The word data file " + file.string() + " is damaged" + advice, {}};
    }
    return load;
}

CompiledFile CompileScowlWords(const fs::path& folder, int maxLevel, const fs::path& countsFile,
                               const fs::path& pairsFile, const fs::path& brandsFile,
                               const std::vector<fs::path>& excludedFiles,
                               const fs::path& useFile) {
    CompiledWordsInput input;
    // The counts are read by each load below; the others once, here.
    const auto read = [&](const fs::path& path, std::string& into) {
        // Returns the error, empty when the file was read. The std::string() at the end gives both
        // returns one type, which a lambda without a declared return type needs.
        TextFile file = ReadTextFile(path);
        if (file.status != ReadStatus::Ok) return WordListReadMessage(path, file);
        into += file.text;
        // The excluded files are joined in one string: without this LF the last word of one and
        // the first word of the next would run together.
        if (!into.empty() && into.back() != '\n') into += '\n';
        return std::string();
    };
    if (std::string error = read(pairsFile, input.pairs); !error.empty()) return {{}, error};
    for (const fs::path& path : excludedFiles) {
        if (std::string error = read(path, input.excluded); !error.empty()) return {{}, error};
    }
    std::string counts;
    if (std::string error = read(countsFile, counts); !error.empty()) return {{}, error};
    const WordCounts countOf(std::move(counts));
    // A load would go on with a warning here; a compiled file is refused instead, before the lists
    // are read.
    if (!countOf.Damage().empty()) {
        return {{},
                "The word frequency list " + countsFile.string() + " is damaged (" +
                    countOf.Damage() + ")"};
    }
    const std::vector<LevelFile> files = ScowlFiles(folder, maxLevel, WordKinds::All());
    if (files.empty()) return {{}, "No word lists in " + folder.string() + ": install scowl"};
    // The modern keypad has q and z, so words with them get into the file; the keypad in use is
    // chosen later, when LoadCompiledDictionary opens it.
    const KeyMap modern(Keypad::Modern);
    for (const LevelFile& file : files) {
        ListText list = ReadWordList(file.path);
        if (!list.error.empty()) return {{}, std::move(list.error)};
        AddListWords(input, list.text, file.level, file.kind, countOf, modern);
    }
    std::string brands;
    if (std::string error = read(brandsFile, brands); !error.empty()) return {{}, error};
    for (std::size_t start = 0; start < brands.size();) {
        const std::size_t end = brands.find('\n', start);  // read() ends the text with one
        const std::string_view shown = std::string_view(brands).substr(start, end - start);
        start = end + 1;
        std::string letters(shown);
        ToLowerAscii(letters);
        // all_of holds for an empty line, so that needs a test of its own.
        if (shown.empty() || shown.starts_with('#') || letters.size() > kMaxWordLetters ||
            !std::all_of(letters.begin(), letters.end(),
                         [](char c) { return c >= 'a' && c <= 'z'; })) {
            continue;
        }
        input.Add(letters, shown, countOf.CountOf(letters), kBrandLevel, WordKind::Brand);
    }
    // Comes after the lists and the brands, so that CountByUse has the records of both before it.
    if (!useFile.empty()) {
        std::string use;
        if (std::string error = read(useFile, use); !error.empty()) return {{}, error};
        input.KeepOneOfEach();  // each word once in the fit
        CountByUse(input, use);
    }
    return {CompileWords(std::move(input)), {}};
}

CompiledFile CompileWordList(const fs::path& list, const fs::path& excludedFile) {
    TextFile file = ReadTextFile(list);
    if (file.status != ReadStatus::Ok) return {{}, WordListReadMessage(list, file)};
    // Converted before the lines are cut, so that the letters and the shown form come from one
    // encoding. The views in the loop point into text.
    const std::string text = AsUtf8(std::move(file.text));
    CompiledWordsInput input;
    if (!excludedFile.empty()) {
        TextFile excluded = ReadTextFile(excludedFile);
        if (excluded.status != ReadStatus::Ok)
            return {{}, WordListReadMessage(excludedFile, excluded)};
        input.excluded = std::move(excluded.text);
    }
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view word = std::string_view(text).substr(start, end - start);
        start = end + 1;
        if (word.ends_with('\r')) word.remove_suffix(1);
        const std::optional<std::string> letters = KeypadLetters(word);
        // The shown form has a limit of its own, 255 bytes: a marked letter takes more than one
        // byte in UTF-8, so word can be longer than its keypad letters.
        if (!letters || letters->size() > kMaxWordLetters || word.size() > UINT8_MAX) continue;
        input.Add(*letters, word, 0, 0, WordKind::Word);
    }
    if (input.records.empty()) return {{}, "No usable word in the word list " + list.string()};
    return {CompileWords(std::move(input)), {}};
}

DictionaryLoad LoadListDictionary(const fs::path& file, Keypad keypad, std::string_view onlyIn,
                                  const WordAdditions& additions) {
    ListText list = ReadWordList(file);
    if (!list.error.empty()) return {std::nullopt, std::move(list.error), {}};
    CompiledWordsInput input;
    // Level 0 and empty counts for the whole list leave nothing that would rank one word above
    // another.
    AddListWords(input, list.text, 0, WordKind::Word, WordCounts(), KeyMap(keypad));
    if (input.records.empty()) {
        // This second pass over the text is made only after a load on the classic keypad found no
        // word. A list of quiz and zoo gets the answer about q and z, an empty one the general
        // answer.
        const bool needsModernKeypad =
            keypad == Keypad::Classic && OnlyModernKeypadWords(list.text);
        const std::string why = needsModernKeypad ? ": the classic keypad has no q or z"
                                                  : " (one word a line, letters a to z only)";
        return {std::nullopt, "No usable word in the word list " + file.string() + why, {}};
    }
    DictionaryLoad load;
    Build(load, std::move(input), kEveryWord, keypad, onlyIn, additions, file);
    return load;
}

Dictionary CompileDictionary(const std::vector<WordListText>& lists, WordData data, Keypad keypad,
                             std::string_view onlyIn) {
    CompiledWordsInput input;
    const WordCounts counts(std::move(data.counts));
    const KeyMap keys(keypad);
    std::string own;
    for (const WordListText& list : lists) {
        // Own words are passed to the dictionary as text, so the level of their list and the
        // counts play no part here.
        if (list.kind == WordKind::Own) {
            own += list.text;
        } else {
            AddListWords(input, list.text, list.level, list.kind, counts, keys);
        }
    }
    input.pairs = std::move(data.pairs);
    input.excluded = std::move(data.excluded);
    auto compiled = CompiledWords::FromBytes(CompileWords(std::move(input)), "word lists");
    // No error line can be returned from here: std::get throws std::bad_variant_access if
    // FromBytes gave an error in place of the words.
    return Dictionary(std::move(std::get<0>(compiled)), kEveryWord, own, keypad, onlyIn);
}

}  // namespace tallamor
