#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "excluded_words.h"
#include "temp_folder.h"
#include "word_fixture.h"
#include "word_lists.h"

namespace tallamor {
namespace {

using testing_support::FixturePath;
using testing_support::TempFolder;
using testing_support::WriteFile;

// The fixture lists compiled, with a pairs list and offensive words.
class CompiledFixture : public testing::Test {
  protected:
    void SetUp() override {
        WriteFile(folder_ / "pairs.txt", "# pairs\ncall me 900\ncall of 10\n");
        WriteFile(folder_ / "offensive.txt", "# kept out\nbash\nballcar\n");
        // A brand of its own, one also listed as a name, one also a word, and
        // lines no keypad word spells.
        WriteFile(folder_ / "brands.txt", "# brands\nHomeDepot\nFedEx\nFlowers\nCafé\n7Eleven\n\n");
        const CompiledFile compiled = CompileScowlWords(
            FixturePath("scowl"), kMaxLevel, FixturePath("scowl-counts.txt"), folder_ / "pairs.txt",
            folder_ / "brands.txt", {folder_ / "offensive.txt"});
        ASSERT_EQ(compiled.error, "");
        bytes_ = compiled.bytes;
        WriteFile(File(), bytes_);
    }

    std::filesystem::path File() const { return folder_ / "words.bin"; }

    TempFolder folder_;
    std::string bytes_;
};

// What a dictionary should hold of a word, worked out here from the fixture's
// files by their plain rules, apart from the code that reads them.
struct ExpectedWord {
    WordKind kind;
    int level;  // 0 for none
    std::string shown;
    std::uint32_t count;
    bool operator==(const ExpectedWord&) const = default;
};
using ExpectedWords = std::map<std::string, ExpectedWord>;

void PrintTo(const ExpectedWord& w, std::ostream* out) {
    *out << "{kind " << int(w.kind) << ", level " << w.level << ", " << w.shown << ", " << w.count
         << "}";
}

// The digits that dial a line's letters (either case), or "" when one has
// no key: q and z have none on the classic keypad.
std::string DigitsOf(std::string_view line, Keypad keypad) {
    static constexpr std::string_view modern = "22233344455566677778889999";
    std::string digits;
    for (const char c : line) {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (letter < 'a' || letter > 'z') return "";
        if (keypad == Keypad::Classic && (letter == 'q' || letter == 'z')) return "";
        digits += modern[static_cast<std::size_t>(letter - 'a')];
    }
    return digits;
}

// Whether a word can occur in a number's digits: its digits somewhere in
// them, or its first letters on their last digits (at least three) with one
// to three letters past the end.
bool CanOccurIn(const std::string& digits, std::string_view onlyIn) {
    if (onlyIn.find(digits) != std::string_view::npos) return true;
    for (std::size_t extra = 1; extra <= 3 && extra < digits.size(); ++extra) {
        const std::size_t inside = digits.size() - extra;
        if (inside >= 3 && onlyIn.ends_with(digits.substr(0, inside))) return true;
    }
    return false;
}

ExpectedWords ListedWords(const CompiledChoice& choice, Keypad keypad, std::string_view onlyIn,
                          std::string_view own) {
    std::map<std::string, std::uint32_t> counts;
    std::ifstream countLines(FixturePath("scowl-counts.txt"));
    for (std::string line; std::getline(countLines, line);) {
        std::istringstream fields(line);
        std::string word;
        std::uint32_t count = 0;
        if (!line.starts_with('#') && fields >> word >> count) counts[word] = count;
    }
    const std::vector<std::string_view> offensive = ReadExcludedWords("bash\nballcar\n");
    // The letters of a line the dictionary may take, or "".
    const auto taken = [&](const std::string& line) -> std::string {
        const std::string digits = DigitsOf(line, keypad);
        if (digits.empty() || (!onlyIn.empty() && !CanOccurIn(digits, onlyIn))) return "";
        std::string letters = line;
        for (char& c : letters) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!choice.offensive && IsExcluded(letters, offensive)) return "";
        return letters;
    };
    // Every listing of a word that the choice takes: kind, level, as written.
    std::map<std::string, std::vector<std::tuple<WordKind, int, std::string>>> listings;
    const std::pair<std::string, WordKind> categories[] = {
        {"english-words.", WordKind::Word},
        {"american-words.", WordKind::Word},
        {"english-upper.", WordKind::Name},
        {"american-proper-names.", WordKind::Name},
        {"english-abbreviations.", WordKind::Abbreviation}};
    for (const auto& file : std::filesystem::directory_iterator(FixturePath("scowl"))) {
        const std::string name = file.path().filename().string();
        for (const auto& [prefix, kind] : categories) {
            if (!name.starts_with(prefix) || !choice.kinds.Has(kind)) continue;
            const int level = std::stoi(name.substr(prefix.size()));
            if (level > choice.maxLevel) continue;
            std::ifstream lines(file.path());
            for (std::string line; std::getline(lines, line);) {
                const std::string letters = taken(line);
                const bool capitals = std::none_of(line.begin(), line.end(), ::islower);
                if (letters.empty() ||
                    (kind == WordKind::Abbreviation && (letters.size() < 2 || !capitals))) {
                    continue;
                }
                listings[letters].emplace_back(kind, level,
                                               kind == WordKind::Word ? letters : line);
            }
        }
    }
    ExpectedWords expected;
    for (auto& [letters, found] : listings) {
        std::sort(found.begin(), found.end());  // the first kind, then its lowest level
        int level = std::get<1>(found.front());
        for (const auto& listing : found) level = std::min(level, std::get<1>(listing));
        expected[letters] = {std::get<0>(found.front()), level, std::get<2>(found.front()),
                             counts.contains(letters) ? counts[letters] : 0};
    }
    // The user's own words come first, shown as written.
    std::istringstream ownLines{std::string(own)};
    for (std::string line; std::getline(ownLines, line);) {
        const std::string letters = taken(line);
        if (letters.empty()) continue;
        const auto listed = expected.find(letters);
        if (listed == expected.end()) {
            expected[letters] = {WordKind::Own, 0, line, 0};
        } else {
            listed->second.kind = WordKind::Own;
            listed->second.shown = line;
        }
    }
    return expected;
}

ExpectedWords HeldWords(const Dictionary& dictionary) {
    ExpectedWords held;
    for (Dictionary::WordId id = 0; id < dictionary.size(); ++id) {
        held[std::string(dictionary.Word(id))] = {dictionary.Kind(id), dictionary.Level(id),
                                                  std::string(dictionary.Shown(id)),
                                                  dictionary.Count(id)};
    }
    return held;
}

// Every choice of words, keypad and number finds what the lists give.
TEST_F(CompiledFixture, HoldsWhatTheListsGive) {
    struct Case {
        CompiledChoice choice;
        Keypad keypad;
        std::string onlyIn;
        std::string own;
    };
    // The lists hold no brands (BrandsAreAKindOfTheirOwn).
    const WordKinds listed{true, true, true, false};
    const WordKinds wordsOnly{};
    const WordKinds namesOnly{false, true, false};
    const Case cases[] = {
        {{kDefaultLevel, listed, false}, Keypad::Classic, "", ""},
        {{kMaxLevel, listed, true}, Keypad::Modern, "", ""},
        {{20, wordsOnly, false}, Keypad::Classic, "", ""},
        {{kDefaultLevel, namesOnly, false}, Keypad::Classic, "", ""},
        {{kDefaultLevel, listed, false}, Keypad::Classic, "18002255630", ""},
        // A tail run past: FLOWERS on 3569377 ends as FLOW on 3569.
        {{kDefaultLevel, listed, false}, Keypad::Classic, "13569", ""},
        {{kMaxLevel, listed, false}, Keypad::Modern, "784399669", ""},
        {{kDefaultLevel, listed, false}, Keypad::Classic, "2255632274", "Callme\nball\nBash\n"},
        {{kDefaultLevel, wordsOnly, false}, Keypad::Classic, "", "Zebra\nball\nCallMe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onlyIn + " level " + std::to_string(c.choice.maxLevel));
        DictionaryLoad load = LoadCompiledDictionary(File(), c.choice, c.keypad, c.onlyIn, c.own);
        ASSERT_TRUE(load.dictionary) << load.error;
        EXPECT_EQ(HeldWords(*load.dictionary), ListedWords(c.choice, c.keypad, c.onlyIn, c.own));
    }
}

// A brand counts as one before any other kind it is listed as, weighs at
// least as a fairly common word however seldom it is said (as the word when
// that is commoner), and stays out when its kind is not asked for.
TEST_F(CompiledFixture, BrandsAreAKindOfTheirOwn) {
    const DictionaryLoad all =
        LoadCompiledDictionary(File(), {kDefaultLevel, WordKinds::All(), false}, Keypad::Modern);
    const Dictionary& words = *all.dictionary;
    struct Case {
        std::string word;
        WordKind kind;
        std::string shown;
    };
    const Case cases[] = {{"homedepot", WordKind::Brand, "HomeDepot"},
                          {"fedex", WordKind::Brand, "FedEx"},
                          {"flowers", WordKind::Brand, "Flowers"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const auto id = words.Find(c.word);
        ASSERT_TRUE(id);
        EXPECT_EQ(words.Kind(*id), c.kind);
        EXPECT_EQ(words.Shown(*id), c.shown);
        EXPECT_GE(words.Weight(*id), 600'000);
    }
    EXPECT_EQ(words.Level(*words.Find("homedepot")), kBrandLevel);
    EXPECT_GT(words.Weight(*words.Find("flowers")), 600'000);  // its count's
    EXPECT_FALSE(words.Find("cafe"));
    EXPECT_FALSE(words.Find("eleven"));

    const DictionaryLoad noBrands = LoadCompiledDictionary(
        File(), {kDefaultLevel, WordKinds{true, true, true, false}, false}, Keypad::Modern);
    EXPECT_FALSE(noBrands.dictionary->Find("homedepot"));
    EXPECT_EQ(noBrands.dictionary->Kind(*noBrands.dictionary->Find("fedex")), WordKind::Name);
    EXPECT_EQ(noBrands.dictionary->Kind(*noBrands.dictionary->Find("flowers")), WordKind::Word);
}

// Pairs listed out of order are put in order when compiled, so that the
// pairs a word begins are found as its pair counts are.
TEST(CompiledWords, PairsOutOfOrderAreFoundAsTheyAreCounted) {
    std::vector<WordListText> lists;
    lists.push_back({"call\nme\nabc\nabd\nx\n", 10});
    const Dictionary words =
        CompileDictionary(lists, {{}, "call me 100\nabc x 1\nabd x 1\n", {}}, Keypad::Classic);
    EXPECT_EQ(words.PairCount(*words.Find("call"), *words.Find("me")), 100u);
    EXPECT_TRUE(words.BeginsAPair(*words.Find("call")));
    EXPECT_TRUE(words.BeginsAPair(*words.Find("abd")));
    EXPECT_FALSE(words.BeginsAPair(*words.Find("me")));
}

TEST_F(CompiledFixture, CarriesPairsAndOffensiveWords) {
    const DictionaryLoad kept = LoadCompiledDictionary(File(), {}, Keypad::Classic);
    const Dictionary& words = *kept.dictionary;
    EXPECT_EQ(words.PairCount(*words.Find("call"), *words.Find("me")), 900u);
    EXPECT_TRUE(words.BeginsAPair(*words.Find("call")));
    EXPECT_FALSE(words.BeginsAPair(*words.Find("me")));  // it only ends one
    EXPECT_FALSE(words.Find("bash"));
    EXPECT_EQ(words.ExcludedAcross("ballcars", 4), "ballcar");

    CompiledChoice offensive;
    offensive.offensive = true;
    const DictionaryLoad all = LoadCompiledDictionary(File(), offensive, Keypad::Classic);
    EXPECT_TRUE(all.dictionary->Find("bash"));
    EXPECT_EQ(all.dictionary->ExcludedAcross("ballcars", 4), "");
}

// A file that cannot be used says why, naming itself; none crashes a load.
TEST_F(CompiledFixture, RefusesFilesItCannotUse) {
    const auto withVersion = [&](char version) {
        std::string bytes = bytes_;
        bytes[8] = version;
        return bytes;
    };
    const auto withField = [&](std::size_t at, std::uint64_t value) {
        std::string bytes = bytes_;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    };
    const std::string path = File().string();
    const std::string advice = ": reinstall tallamor, or name a word list with --dict";
    struct Case {
        std::string name;
        std::string bytes;
        std::string error;
    };
    const Case cases[] = {
        {"empty", "", "The word data file " + path + " is not a word data file" + advice},
        {"text", "flowers\ncall\n",
         "The word data file " + path + " is not a word data file" + advice},
        {"cut off", bytes_.substr(0, bytes_.size() / 2),
         "The word data file " + path + " is cut off (" + std::to_string(bytes_.size() / 2) +
             " of its " + std::to_string(bytes_.size()) + " bytes)" + advice},
        {"an older version", withVersion(1),
         "The word data file " + path +
             " was made by another version of tallamor (format 1; this one reads " +
             std::to_string(CompiledWords::kFormatVersion) + ")" + advice},
        {"pool past the end", withField(56, bytes_.size()),
         "The word data file " + path + " is damaged" + advice},
        {"records past the end", withField(32, UINT32_MAX),
         "The word data file " + path + " is damaged" + advice},
        // The first record's letters far outside the pool.
        {"record outside", withField(112 + 8, UINT32_MAX),
         "The word data file " + path + " is damaged" + advice},
        // Three slots: no table of pairs has that many.
        {"pair index of no table's size", withField(104, 12),
         "The word data file " + path + " is damaged" + advice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(File(), c.bytes);
        const DictionaryLoad load = LoadCompiledDictionary(File(), {}, Keypad::Classic);
        EXPECT_FALSE(load.dictionary);
        EXPECT_EQ(load.error, c.error);
        // A search of one number reads only its words: whatever it finds, it
        // reads nothing outside the file.
        LoadCompiledDictionary(File(), {}, Keypad::Classic, "2255");
    }
    EXPECT_EQ(LoadCompiledDictionary(folder_ / "none.bin", {}, Keypad::Classic).error,
              "The word data file " + (folder_ / "none.bin").string() + " was not found" + advice);
    EXPECT_EQ(LoadCompiledDictionary({}, {}, Keypad::Classic).error,
              "The word data file words.bin was not found" + advice);
}

}  // namespace
}  // namespace tallamor
