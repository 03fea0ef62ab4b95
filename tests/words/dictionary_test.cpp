/*
 * Checks how word lists become a dictionary sorted by keypad digits, and how that dictionary is
 * then searched, ranked and filtered. Short texts go straight into CompileDictionary or
 * WordCounts, while fixture and temporary files pass through the loaders, whose result carries a
 * dictionary, an error or a warning for the test to compare. A word is handled by its id: Find
 * gives an optional id, and Word, Level, Count, Weight, Kind and Shown take one, so an id belongs
 * with the dictionary that gave it. Tests keep their dictionaries and temporary folders as locals,
 * so none depends on another having run.
 */
#include "dictionary.h"
#include "excluded_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "text_file.h"
#include "word_counts.h"
#include "word_fixture.h"

namespace tallamor {
namespace {

using testing_support::FixtureDictionary;
using testing_support::FixturePath;
using testing_support::FixtureWordList;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Ids run without gaps from 0 to size() - 1 in index order, so comparing this result with a
// literal list checks the sort order as well as the contents.
std::vector<std::string> AllWords(const Dictionary& dictionary) {
    std::vector<std::string> words;
    for (Dictionary::WordId id = 0; id < dictionary.size(); ++id) {
        words.emplace_back(dictionary.Word(id));
    }
    return words;
}

TEST(Dictionary, KeepsLowerCasedWordsTheKeypadDials) {
    // words.txt: "Call" twice in other case, a possessive, "café", "Quiz",
    // and "bass" with a CR LF line end.
    // In index order: by digits (2255, 22557, 2274, ...), then alphabetical.
    const std::vector<std::string> classic = {"ball", "call",    "calls", "bash", "cash", "bass",
                                              "flow", "flowers", "me",    "of",   "won"};
    // A word's digits compare as text, so a prefix comes before its extensions: call (2255), calls
    // (22557), bash (2274). Words with the same digits, such as me and of on 63, fall back to the
    // alphabet.
    EXPECT_EQ(AllWords(FixtureWordList()), classic);

    const std::vector<std::string> modern = {"ball", "call", "calls",   "bash", "cash",
                                             "bass", "flow", "flowers", "me",   "of",
                                             "quiz", "won",  "zoo"};
    // The modern keypad adds words without disturbing the order of the others: quiz dials 7849 and
    // goes before won, and zoo shares 966 with won and follows it alphabetically.
    EXPECT_EQ(AllWords(FixtureWordList(Keypad::Modern)), modern) << "q and z have keys there";
}

// The maximum level is inclusive: balk at level 60 is missing up to 50 and present up to 60, and
// flow at level 10 is still there when the maximum is 10.
TEST(Dictionary, WordsOfScowlListsKeepTheirLevel) {
    struct Case {
        int maxLevel;
        std::string word;
        int level;  // 0: not in the dictionary
    };
    const Case cases[] = {
        {50, "call", 10},   {50, "flowers", 20}, {50, "lowers", 35},  // not the british list's 10
        {50, "color", 35},  {50, "balk", 0},     {60, "balk", 60},
        {10, "flowers", 0}, {10, "flow", 10},    {95, "quiz", 0},  // no key for q
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " up to level " + std::to_string(c.maxLevel));
        const Dictionary dictionary = FixtureDictionary(c.maxLevel);
        const auto id = dictionary.Find(c.word);
        // An absent word is folded into level 0, so one comparison covers both a wrong level and a
        // word that should not be there.
        EXPECT_EQ(id ? dictionary.Level(*id) : 0, c.level);
    }
}

// The lowest level of cash (35, 10, 20) sits in the middle list, so neither "first list wins" nor
// "last list wins" would pass. The copies also differ in case and line end, and have to be merged
// after both are normalised.
TEST(Dictionary, ADuplicateKeepsItsLowestLevel) {
    std::vector<WordListText> lists;
    lists.push_back({"Cash\nnow\n", 35});
    lists.push_back({"cash\r\n", 10});
    lists.push_back({"CASH\nnow", 20});
    const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic);
    EXPECT_EQ(AllWords(dictionary), (std::vector<std::string>{"cash", "now"}));
    EXPECT_EQ(dictionary.Level(*dictionary.Find("cash")), 10);
    EXPECT_EQ(dictionary.Level(*dictionary.Find("now")), 20);
}

TEST(Dictionary, CountsRankCommonWordsFirstThenLevels) {
    const Dictionary scowl = FixtureDictionary();
    // Find's result is dereferenced unchecked, here and in the lines below, so only words that the
    // fixture holds may be asked for.
    auto weight = [&](std::string_view word) { return scowl.Weight(*scowl.Find(word)); };
    EXPECT_EQ(scowl.Count(*scowl.Find("cash")), 3694u);
    EXPECT_EQ(scowl.Count(*scowl.Find("carp")), 0u);
    // These comparisons chain into one order: cash, bash, bass, carp. Counts decide between the
    // first two, having a count at all decides the next step, and the level decides between words
    // without one.
    EXPECT_GT(weight("cash"), weight("bash"));
    EXPECT_GT(weight("bash"), weight("bass")) << "a counted word before any uncounted one";
    EXPECT_GT(weight("bass"), weight("carp")) << "uncounted: level 10 before level 35";
    // Two words that tie on both count and level must get the same weight, not be separated by
    // their place in the index.
    EXPECT_EQ(weight("caps"), weight("carp"));
    // Weights stop at 1,000,000, so new and now are equal there, and the check on carp puts a
    // floor of 400,000 under an uncounted level 35 word.
    EXPECT_EQ(weight("now"), 1'000'000) << "the commonest words weigh alike";
    EXPECT_EQ(weight("new"), weight("now"));
    EXPECT_GE(weight("carp"), 400'000);

    const Dictionary modern = FixtureDictionary(kDefaultLevel, Keypad::Modern);
    EXPECT_EQ(modern.Count(*modern.Find("quiz")), 500u) << "q and z words have counts there";
    EXPECT_EQ(modern.Count(*modern.Find("zoo")), 1000u);
    EXPECT_EQ(modern.Count(*modern.Find("cash")), 3694u);

    const Dictionary list = FixtureWordList();
    // A plain word list has neither levels nor counts to rank by, so its words share one fixed
    // weight that lies between the floor and the ceiling checked above.
    EXPECT_EQ(list.Weight(*list.Find("call")), 700'000);
    EXPECT_EQ(list.Weight(*list.Find("won")), 700'000);
    EXPECT_EQ(list.Count(*list.Find("call")), 0u) << "a word list's words all rank alike";
}

// Each match is a half-open id range plus the prefix length that all its words share. For 3569377
// the prefix of 4 digits gives flow and the one of 7 gives flowers, so shorter words are reported
// first.
TEST(Dictionary, FindsTheWordsOnEveryPrefixOfADigitString) {
    const Dictionary dictionary = FixtureDictionary();
    std::vector<std::string> found;
    for (const auto& match : dictionary.WordsOnPrefixes("3569377")) {
        for (auto id = match.first; id < match.last; ++id) {
            // One letter takes one digit, so a word found on a prefix of n digits must have n
            // letters. A range reaching into longer words would fail here.
            EXPECT_EQ(dictionary.Word(id).size(), match.length);
            found.emplace_back(dictionary.Word(id));
        }
    }
    EXPECT_EQ(found, (std::vector<std::string>{"flow", "flowers"}));
    EXPECT_TRUE(dictionary.WordsOnPrefixes("").empty());
    // No letter sits on 0, so a string beginning with it has no words on any prefix.
    EXPECT_TRUE(dictionary.WordsOnPrefixes("0").empty());
    EXPECT_FALSE(dictionary.Find("Call")) << "Find takes lower case";
    EXPECT_FALSE(dictionary.Find(""));
}

// WordsExtending returns words that begin with all the given digits and have from 1 to maxExtra
// letters more. With 35693, flowers needs 2 more letters, so a limit of 1 gives nothing and a
// limit of 2 finds it.
TEST(Dictionary, FindsTheWordsThatRunPastADigitString) {
    const Dictionary list = FixtureWordList();
    const Dictionary scowl = FixtureDictionary();
    const struct {
        // A reference, so both dictionaries must be declared before the table and outlive it.
        const Dictionary& dictionary;
        std::string digits;
        std::size_t maxExtra;
        std::vector<std::string> words;
    } cases[] = {
        {list, "2255", 3, {"calls"}},  // not call, which ends there
        {list, "2255", 0, {}},
        {scowl, "356", 3, {"flow"}},  // flowers runs 4 past
        {scowl, "3569", 3, {"flowers"}},
        {scowl, "35693", 1, {}},
        {scowl, "35693", 2, {"flowers"}},
        {scowl, "2", 2, {"car", "and"}},  // in index order; not "a", which ends there
        {scowl, "", 3, {}},
        {scowl, "350", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits + " +" + std::to_string(c.maxExtra));
        std::vector<std::string> found;
        for (const Dictionary::WordId id : c.dictionary.WordsExtending(c.digits, c.maxExtra))
            found.emplace_back(c.dictionary.Word(id));
        EXPECT_EQ(found, c.words);
    }
}

// Giving CompileDictionary a number drops words whose digits cannot occur in it. In 2255063, a
// fits on 2, ball and call on 2255, me and of on 63, while and (263) and now (669) fit nowhere.
TEST(Dictionary, ForOneNumberKeepsOnlyTheWordsThatCanOccurInIt) {
    const std::string longWord = "incomprehensibilities";    // past the 16 digits of a head
    const std::string longDigits = "462667734367424548437";  // its digits
    auto lists = [&] {
        std::vector<WordListText> texts;
        texts.push_back({"a\nball\ncall\nme\nof\nand\nnow\n" + longWord + "\ncall's\n", 10});
        return texts;
    };
    const Dictionary some = CompileDictionary(lists(), {}, Keypad::Classic, "2255063");
    EXPECT_EQ(AllWords(some), (std::vector<std::string>{"a", "ball", "call", "me", "of"}));

    // The leading 1 moves the long word off the start of the number, so it has to be found at an
    // offset too.
    const Dictionary withLong = CompileDictionary(lists(), {}, Keypad::Classic, "1" + longDigits);
    EXPECT_TRUE(withLong.Find(longWord));
    // Only the 21st digit differs, 8 in place of 7. A comparison that stopped after the first 16
    // digits would wrongly keep the word.
    const Dictionary withoutLong =
        CompileDictionary(lists(), {}, Keypad::Classic, longDigits.substr(0, 20) + "8");
    EXPECT_FALSE(withoutLong.Find(longWord));
    // Without a number, everything usable stays: the seven short words and the long one. The
    // possessive is not counted.
    EXPECT_EQ(CompileDictionary(lists(), {}, Keypad::Classic).size(), 8u);
}

// The lookup key is lower case, while Shown gives back the spelling of the list, so fedex is found
// and FedEx displayed. An empty kind in the table means the word is absent even when every kind is
// asked for.
TEST(ScowlDictionary, HoldsTheKindsAskedForShownAsTheirListsWriteThem) {
    const struct {
        std::string word;
        std::optional<WordKind> kind;  // with every kind
        std::string shown;
    } cases[] = {
        {"fedex", WordKind::Name, "FedEx"},
        {"boston", WordKind::Name, "Boston"},
        {"mccarthy", WordKind::Name, "McCarthy"},
        {"usa", WordKind::Abbreviation, "USA"},
        {"tv", WordKind::Abbreviation, "TV"},
        {"ball", WordKind::Word, "ball"},  // also a name: a word first
        {"russ", std::nullopt, ""},        // an abbreviation not in capitals
        {"x", std::nullopt, ""},           // one letter is no abbreviation
        {"elizabeths", std::nullopt, ""},
    };
    const DictionaryLoad all =
        LoadScowlDictionary(FixturePath("scowl"), 60, FixturePath("scowl-counts.txt"),
                            Keypad::Classic, {}, WordKinds::All());
    ASSERT_TRUE(all.dictionary);
    const Dictionary wordsOnly = FixtureDictionary(60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto id = all.dictionary->Find(c.word);
        // This has to be an ASSERT: it ends the test on a mismatch, so the dereference of c.kind
        // below never meets an empty optional.
        ASSERT_EQ(id.has_value(), c.kind.has_value());
        if (id) {
            EXPECT_EQ(all.dictionary->Kind(*id), *c.kind);
            EXPECT_EQ(all.dictionary->Shown(*id), c.shown);
        }
        // An empty optional compares unequal to WordKind::Word, so names, abbreviations and absent
        // entries are all expected to be missing from the words-only dictionary.
        EXPECT_EQ(wordsOnly.Find(c.word).has_value(), c.kind == WordKind::Word);
    }
}

// The offensive lists leave most endings out; a listed word of four letters
// or more keeps its endings out too, a shorter one only its plural (cumin).
TEST(Dictionary, KeepsExcludedWordsOutWithTheirEndings) {
    std::vector<std::string_view> excluded = {"bitch", "cum", "fuck", "shit"};
    // Starting with a listed word is not enough: what follows must be a known ending, which is why
    // shitake and shite pass. Endings can stack, as in fuckers, and the plural of a short word may
    // be -s or -es, but not -ed or -er.
    const struct {
        const char* word;
        bool excluded;
    } cases[] = {
        {"fuck", true},  {"fucked", true}, {"fucking", true}, {"fuckers", true}, {"bitchy", true},
        {"shits", true}, {"cum", true},    {"cumin", false},  {"cums", true},    {"shitake", false},
        {"fuc", false},  {"shite", false}, {"cumed", false},  {"cumer", false},  {"cumes", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsExcluded(c.word, excluded), c.excluded) << c.word;
}

// The third text given with the lists holds the excluded words, and it accepts # comments and CR
// LF line ends. Its words are removed from the dictionary and also remembered, so that
// ExcludedAcross can spot one formed by two neighbouring words.
TEST(Dictionary, KeepsExcludedWordsOutAndFindsThemAcrossJoins) {
    std::vector<WordListText> lists;
    lists.push_back({"ball\ncall\nme\nof\nshop\n", 10});
    const Dictionary dictionary =
        CompileDictionary(lists, {{}, {}, "# kept out\ncall\nme\r\nlash\n"}, Keypad::Classic);
    EXPECT_FALSE(dictionary.Find("call"));
    EXPECT_FALSE(dictionary.Find("me"));
    EXPECT_TRUE(dictionary.Find("ball"));
    EXPECT_EQ(dictionary.size(), 3u);
    const struct {
        std::string letters;
        // Offset of the first letter after the join. A hit must start before it and end at or
        // after it: in ballashop, lash covers offsets 3 to 6 and so straddles 4, while in balllash
        // it starts at 4 and does not count.
        std::size_t join;
        std::string shown;
    } cases[] = {
        {"ballashop", 4, "lash"},                         // bal|lash... across the join after ball
        {"balllash", 4, ""},                              // inside the second word
        {"lashball", 4, ""},                              // inside the first
        {"shopmeof", 4, ""},                              // shorter ones hide in too many joins
        {"ballshop", 4, ""},      {"lashop", 2, "lash"},  // from the first letter
        {"blash", 5, ""},                                 // ends at the join: inside the first word
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(dictionary.ExcludedAcross(c.letters, c.join), c.shown);
    }
}

// A word may also begin inside the number and run off its end, if at least three digits match and
// at most three letters are left over. For flowers (3569377), 18003569 ends in four of its digits
// and leaves three letters, and 1800356 leaves four.
TEST(Dictionary, ForOneNumberKeepsTheWordsThatRunPastItsEnd) {
    // With 18 of its digits at the end of the number, three letters run past and the word stays;
    // with 17, four do and it goes. The last row changes the 18th digit, so the digits beyond the
    // 16th must be compared here as well.
    const std::string longWord = "incomprehensibilities";  // 21 letters
    // 462667734367424548437 dials it.
    const struct {
        std::string digits;
        std::string word;
        bool kept;
    } cases[] = {
        {"1800356937", "flowers", true},  // one letter past
        {"18003569", "flowers", true},    // three
        {"1800356", "flowers", false},    // four
        {"180035", "flowers", false},     // two digits inside are too few
        {"35690", "flowers", false},      // not at the end
        {"3569377", "flowers", true},     // occurs whole
        {"2255", "calls", true},
        {"22557", "call", true},
        {"1462667734367424548", longWord, true},  // past the 16 digits of a head
        {"146266773436742454", longWord, false},
        {"462667734367424549", longWord, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word + " in " + c.digits);
        // The list holds a single word, so whether Find succeeds depends on the number alone.
        std::vector<WordListText> lists;
        lists.push_back({c.word + "\n", 10});
        const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic, c.digits);
        EXPECT_EQ(dictionary.Find(c.word).has_value(), c.kept);
    }
}

// Lines must be in the order of the dictionary, with q and z on their modern keys: quiz (7849)
// stands between of (63) and won (966). A count too big for 32 bits becomes 4294967295 instead of
// wrapping, and words from a comment line are not found.
TEST(WordCounts, LooksWordsUpInDictionaryOrder) {
    const WordCounts counts("# comment 12\nball 3\ncall 7\nme 99999999999\nof 5\nquiz 8\nwon 9\n");
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"ball", 3}, {"call", 7}, {"me", 4294967295u}, {"of", 5}, {"quiz", 8},
        {"won", 9},  {"cash", 0}, {"comment", 0},      {"", 0},   {"zzz", 0}};
    for (const auto& [word, count] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(counts.CountOf(word), count);
    }
    // A default-constructed object is a valid empty list that answers 0 for a word.
    EXPECT_EQ(WordCounts().CountOf("call"), 0u);
}

// Every line of a good list of any length is found with its exact count, and
// a word between or past its lines counts 0: the search over the text reaches
// the first line, the last and each one between.
TEST(WordCounts, FindsEveryLineOfListsOfEveryLength) {
    // The words of up to three letters over a and b (both on key 2), d, m and
    // w, in dial order: by their digits (a word before the longer ones it
    // begins), then alphabetically.
    const auto digits = [](const std::string& word) {
        // The last branch sends every other letter to 9, so this mapping holds only for the
        // letters used below.
        std::string dialled;
        for (char c : word)
            dialled += c == 'a' || c == 'b' ? '2' : c == 'd' ? '3' : c == 'm' ? '6' : '9';
        return dialled;
    };
    const std::string letters = "abdmw";
    std::vector<std::string> words;
    // Builds 5 + 25 + 125 = 155 words. They come out in alphabetical order, which is not dial
    // order, hence the sort that follows.
    for (char a : letters) {
        words.emplace_back(1, a);
        for (char b : letters) {
            words.push_back({a, b});
            for (char c : letters) words.push_back({a, b, c});
        }
    }
    // Comparing the pair of digits and word gives a, b (2), then aa, ab, ba, bb (22), then aaa
    // (222). WordCounts refuses a list in another order, so this must agree with its own rule.
    std::ranges::sort(words, [&](const std::string& x, const std::string& y) {
        return std::pair(digits(x), x) < std::pair(digits(y), y);
    });
    // Counts are never 0 and differ from line to line (1, 38, 75, ...), so a hit on a neighbouring
    // line cannot pass for the right one, nor a miss for a hit.
    const auto countOf = [](std::size_t line) { return static_cast<std::uint32_t>(line * 37 + 1); };
    // Never listed: c shares key 2 with a and b, e key 3; z and aaaa dial past them.
    const std::string unlisted[] = {"c",  "ac", "bc", "cb",   "e",   "de",
                                    "ed", "z",  "wz", "aaaa", "wwww"};

    // Each round lists only the first words of the sorted sequence. That part is itself in order,
    // and the remaining words then serve as lookups past the end that must give 0.
    for (std::size_t size = 1; size <= words.size(); ++size) {
        std::string text = "# counts\n";
        for (std::size_t i = 0; i < size; ++i) {
            text += words[i] + " " + std::to_string(countOf(i)) + "\n";
        }
        const WordCounts counts(text);
        // Checked first, because a refused list answers 0 for everything and would bury the real
        // reason under failed lookups.
        ASSERT_EQ(counts.Damage(), "") << size << " lines";
        for (std::size_t i = 0; i < words.size(); ++i) {
            ASSERT_EQ(counts.CountOf(words[i]), i < size ? countOf(i) : 0u)
                << words[i] << " in a list of " << size << " lines";
        }
        for (const std::string& word : unlisted) {
            ASSERT_EQ(counts.CountOf(word), 0u) << word << " in a list of " << size << " lines";
        }
    }
}

// Order is strict, so a repeated word counts as out of order, and comment lines are included in
// the line number reported. A missing final line end is damage even though "me 9" reads well,
// since a longer count could have been cut there. The oversized text is nothing but blank lines,
// so its message shows that the size is examined before any line.
TEST(WordCounts, ADamagedListIsRefusedWholeNamingTheLine) {
    const struct {
        const char* name;
        std::string text;
        std::string damage;
    } cases[] = {
        {"empty", "", "no words listed"},
        {"comments only", "# counts\n", "no words listed"},
        {"cut off", "ball 3\ncall 7\nme 9", "the last line is cut off"},
        {"out of order", "call 7\nball 3\nme 9\n", "line 2 is out of order"},
        {"listed twice", "ball 3\nball 3\n", "line 2 is out of order"},
        {"no count", "# c\nball 3\ncall\nme 9\n", "line 3 is not \"word count\""},
        {"not a count", "ball 3\ncall x\n", "line 2 is not \"word count\""},
        {"blank line", "ball 3\n\ncall 7\n", "line 2 is not \"word count\""},
        {"capitals", "Ball 3\n", "line 1 is not \"word count\""},
        {"one long line", std::string(300, 'a') + " 1\n", "line 1 is not \"word count\""},
        {"random bytes", "\x93\x01 7\xff\n", "line 1 is not \"word count\""},
        {"too large", std::string(kMaxWordCountsBytes + 1, '\n'),
         "larger than a counts list can be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WordCounts counts(c.text);
        EXPECT_EQ(counts.Damage(), c.damage);
        // Even words on good lines ahead of the bad one must give 0: call in the "out of order"
        // row was read before the fault, yet none of the list is used.
        for (std::string_view word : {"ball", "call", "me"}) EXPECT_EQ(counts.CountOf(word), 0u);
    }
    // An intact list with the same words reports no damage, so the refusals above come from the
    // faults and not from the words.
    EXPECT_EQ(WordCounts("# c\nball 3\ncall 7\nme 9\n").Damage(), "");
}

// Bad counts cost only the ranking by count: the dictionary still loads, with the problem reported
// in warning.
TEST(WordCounts, ADamagedListWarnsOnceNamingTheFileAndLevelsRank) {
    TempFolder folder;
    const auto counts = folder / "counts.txt";
    WriteFile(counts, "call 7\nball 3\n");
    const DictionaryLoad load =
        LoadScowlDictionary(FixturePath("scowl"), 60, counts, Keypad::Classic);
    ASSERT_TRUE(load.dictionary);
    EXPECT_EQ(load.warning, "Warning: the word frequency list " + counts.string() +
                                " is damaged (line 2 is out of order): ranking by word level only");
    // The damaged file does list call, with 7, on a line before the faulty one, so 0 shows that no
    // part of it reached the dictionary.
    EXPECT_EQ(load.dictionary->Count(*load.dictionary->Find("call")), 0u);
}

struct BadList {
    const char* name;
    std::string bytes;
    std::string error;  // how the message goes on after the file name
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadList.
// It makes a failure print the row's name instead of raw bytes.
void PrintTo(const BadList& list, std::ostream* out) {
    *out << list.name;
}

class BadWordList : public testing::TestWithParam<BadList> {};

TEST_P(BadWordList, IsRefusedWithOneLineNamingIt) {
    TempFolder folder;
    const auto path = folder / "list.txt";
    WriteFile(path, GetParam().bytes);
    const DictionaryLoad load = LoadListDictionary(path, Keypad::Classic);
    EXPECT_FALSE(load.dictionary);
    // Searching for the path joined to the expected tail proves that one directly follows the
    // other, and leaves the wording before the path open.
    EXPECT_NE(load.error.find(path.string() + GetParam().error), std::string::npos) << load.error;
    EXPECT_EQ(load.error.find('\n'), std::string::npos);
}

// Expected whenever a file is text but yields no word, which includes an empty file.
const std::string kNoWord = " (one word a line, letters a to z only)";

// The words q and zz fail because the classic keypad has no key for their letters. The Binary row
// passes its length, 15, since a string built from the bare literal would end at the first NUL,
// and it splits the literal because \x7f would otherwise take in the E as a hex digit. The
// lambda's names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Vanity, BadWordList,
                         testing::Values(BadList{"Empty", "", kNoWord},
                                         BadList{"OnlyBlankLines", "\n\r\n\n", kNoWord},
                                         BadList{"NoUsableWord",
                                                 "ability's\n1234\nq\nzz\ncaf\xc3\xa9\nfoo-bar\n",
                                                 kNoWord},
                                         BadList{"Binary",
                                                 std::string("\x7f"
                                                             "ELF\x02\x01\x01\0\0\0call\n",
                                                             15),
                                                 " is not a text file"}),
                         [](const auto& row) { return std::string(row.param.name); });

// The instantiated suite above is called Vanity/BadWordList, so the plain tests from here on form
// a separate suite and do not use the fixture class.
TEST(BadWordList, MissingOrAFolderCannotBeRead) {
    TempFolder folder;
    for (const auto& path : {folder / "missing.txt", folder.Path()}) {
        const DictionaryLoad load = LoadListDictionary(path, Keypad::Classic);
        EXPECT_FALSE(load.dictionary);
        // Calling rfind from position 0 tests for a prefix; the reason after the colon is not
        // checked.
        EXPECT_EQ(load.error.rfind("Cannot read the word list " + path.string() + ": ", 0), 0u)
            << load.error;
    }
    // This device delivers NUL bytes without end, so the loader must give up on its own instead of
    // reading until the file is finished.
    const DictionaryLoad zero = LoadListDictionary("/dev/zero", Keypad::Classic);
    EXPECT_EQ(zero.error, "The word list /dev/zero is not a text file");
}

// The text is 5 + 3 + 3 = 11 bytes, so a limit of 11 shows that a file of exactly the allowed size
// is still read.
TEST(BadWordList, ABiggerFileThanAllowedIsNotRead) {
    TempFolder folder;
    const auto path = folder / "list.txt";
    WriteFile(path, "call\nme\nof\n");
    EXPECT_EQ(ReadTextFile(path, 9).status, ReadStatus::TooLarge);
    EXPECT_EQ(ReadTextFile(path, 11).text, "call\nme\nof\n");
    // Setting the status by hand tests the message without having to write a file of over 256 MB.
    TextFile tooLarge;
    tooLarge.status = ReadStatus::TooLarge;
    EXPECT_EQ(WordListReadMessage(path, tooLarge),
              "The word list " + path.string() + " is larger than 256 MB");
}

// Word lists are read leniently, unlike counts lists: an unusable line is skipped and its
// neighbours are kept. A last line without a line end counts too, so now is found.
TEST(BadWordList, UsableLinesSurviveBadOnes) {
    TempFolder folder;
    const auto path = folder / "list.txt";
    // Latin-1 bytes, a lone CR inside a line, a line of 1 MB, no final line end.
    WriteFile(path, "caf\xe9\ncall\nb\ra\nme\n" + std::string(1 << 20, 'a') + "\nnow");
    const DictionaryLoad load = LoadListDictionary(path, Keypad::Classic);
    ASSERT_TRUE(load.dictionary) << load.error;
    EXPECT_EQ(AllWords(*load.dictionary), (std::vector<std::string>{"call", "me", "now"}));
}

TEST(ScowlLists, MissingFolderNamesThePackage) {
    // The empty counts path plays no part in the result, because the missing folder already leaves
    // nothing to load.
    const DictionaryLoad load =
        LoadScowlDictionary("/nonexistent/scowl", kDefaultLevel, {}, Keypad::Classic);
    EXPECT_FALSE(load.dictionary);
    EXPECT_NE(load.error.find("/nonexistent/scowl"), std::string::npos) << load.error;
    EXPECT_NE(load.error.find("install the scowl package"), std::string::npos) << load.error;
}

// An empty path and an unreadable one have different warnings, but neither stops the load. Usable
// counts leave the warning empty.
TEST(ScowlLists, MissingCountsGiveOneWarningAndLevelsStillRank) {
    TempFolder folder;
    const auto unreadable = folder.Path();  // a folder is no counts list
    struct Case {
        std::filesystem::path counts;
        std::string warning;
    };
    const Case cases[] = {
        {{}, "Warning: word frequency list word-counts.txt not found: ranking by word level only"},
        {unreadable, "Warning: cannot read the word frequency list " + unreadable.string() +
                         ": ranking by word level only"},
        {FixturePath("scowl-counts.txt"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts);
        const DictionaryLoad load =
            LoadScowlDictionary(FixturePath("scowl"), kDefaultLevel, c.counts, Keypad::Classic);
        ASSERT_TRUE(load.dictionary);
        EXPECT_EQ(load.warning, c.warning);
        const Dictionary& d = *load.dictionary;
        // Neither word has a count even in the good file, so level 10 must beat level 35 in each
        // of the three rows.
        EXPECT_GT(d.Weight(*d.Find("bass")), d.Weight(*d.Find("carp")));
    }
}

}  // namespace
}  // namespace tallamor
