#include "pattern_spelling.h"
#include "hand_set_weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "word_fixture.h"
#include "word_lists.h"

namespace tallamor {
namespace {

using testing_support::FixtureDictionary;

NumberPattern Compiled(std::string_view pattern, Keypad keypad) {
    return std::get<NumberPattern>(NumberPattern::Compile(pattern, keypad));
}

TEST(PatternSpelling, ShowsThePatternInPlaceAndSpellsTheRest) {
    const struct {
        std::string pattern;
        std::string number;
        std::string text;  // empty: no match
        Keypad keypad = Keypad::Classic;
        bool inSpellable = false;
    } cases[] = {
        {"flowers", "1-800-356-9377", "1-800-FLOWERS"},
        {"flow", "1-800-356-9377", "1-800-FLOW-ERS"},
        {"^1800", "1-800-356-9377", "1-800-FLOWERS"},
        {"9377$", "1-800-356-9377", "1-800-356-9377"},
        {"call me", "2255-63", "CALL-ME"},
        {"callme", "2255-63", "CALLME"},
        {"call 0 me", "2255063", "CALL-0-ME"},
        {"ball", "2255-63", "BALL-ME"},
        {"22**", "2255-63", "2255-ME"},
        {"00", "22550063", "CALL-00-ME"},
        {"low", "3569", "3-LOW"},
        {"car", "227-356-9377", "CAR-FLOWERS"},
        {"car", "227-356-9377", "", Keypad::Classic, true},
        {"new", "227-639-2277", "227-NEW-CARS", Keypad::Classic, true},
        {"quiz", "7849-966", "QUIZ-WON", Keypad::Modern},
        {"zoo", "7849-966", "QUIZ-ZOO", Keypad::Modern},
        {"^zoo", "7849-966", "", Keypad::Modern},
        {"flowers", "1-800-356-9378", ""},
    };
    const Dictionary classic = FixtureDictionary();
    const Dictionary modern = FixtureDictionary(kDefaultLevel, Keypad::Modern);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + " in " + c.number);
        const Dictionary& dictionary = c.keypad == Keypad::Modern ? modern : classic;
        PatternSpeller speller(dictionary, HandSet());
        const NumberPattern pattern = Compiled(c.pattern, c.keypad);
        const auto spelling = speller.Spell(c.number, pattern, c.inSpellable);
        EXPECT_EQ(spelling ? spelling->text : "", c.text);
    }
}

// The words beside the pattern never join with it into a word kept out, as
// a spelling's words never do; the pattern's own words may (the user typed
// them), and a word kept out that ends at a join is no matter.
TEST(PatternSpelling, WordsBesideThePatternJoinItIntoNoWordKeptOut) {
    std::vector<WordListText> lists;
    lists.push_back({"it\ncould\nsh\n", 10});
    const Dictionary dictionary = CompileDictionary(lists, {{}, {}, "shit\n"}, Keypad::Classic);
    const struct {
        std::string pattern;
        std::string number;
        std::string text;
    } cases[] = {
        {"sh", "74-48-26853", "SH-48-COULD"},
        {"it", "74-48-26853", "74-IT-COULD"},
        {"sh it", "74-48-26853", "SH-IT-COULD"},
        {"could", "74-48-26853", "74-48-COULD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        PatternSpeller speller(dictionary, HandSet());
        const NumberPattern pattern = Compiled(c.pattern, Keypad::Classic);
        const auto spelling = speller.Spell(c.number, pattern, false);
        ASSERT_TRUE(spelling.has_value());
        EXPECT_EQ(spelling->text, c.text);
    }
}

// Where the best spelling shows the pattern, it is that spelling, valued and
// scored alike.
TEST(PatternSpelling, IsTheBestSpellingWhenThatShowsThePattern) {
    const Dictionary dictionary = FixtureDictionary();
    PatternSpeller speller(dictionary, HandSet());
    for (const auto& [pattern, number] :
         {std::pair{"flowers", "1-800-356-9377"}, {"cash", "227-4669"}, {"new", "639-2277"}}) {
        SCOPED_TRACE(number);
        const Spelling best = FindSpellings(dictionary, number, HandSet()).front();
        const NumberPattern compiled = Compiled(pattern, Keypad::Classic);
        const auto spelling = speller.Spell(number, compiled, false);
        ASSERT_TRUE(spelling.has_value());
        EXPECT_EQ(spelling->text, best.text);
        EXPECT_EQ(spelling->value, best.value);
        EXPECT_EQ(spelling->score, best.score);
    }
}

// The digits beside the pattern are spelled as parts of the number, not as
// numbers of their own: ten of them after it are no local North American
// number, whose exchange would cost its letters.
TEST(PatternSpelling, ThePartsBesideThePatternAreNoNumbersOfTheirOwn) {
    std::vector<WordListText> lists;
    lists.push_back(
        {"be\nall\nape\nare\nduck\npap\npar\npare\npas\npet\npetal\nrap\nrare\n"
         "re\nsap\nset\ntalk\ntall\ntally\nval\nvalley\n",
         0});
    const Dictionary dictionary = CompileDictionary(lists, {}, Keypad::Classic);
    SpellingOptions options = HandSet();
    options.weights.of[static_cast<std::size_t>(ValueFeature::LocalExchange)] = -50;
    PatternSpeller speller(dictionary, options);
    const NumberPattern pattern = Compiled("be", Keypad::Classic);
    const std::string number = "4930-23-617-273-8255";
    const auto spelling = speller.Spell(NumberToSpell(number, 4), pattern, true);
    ASSERT_TRUE(spelling.has_value());
    // The best spelling of the whole number that shows BE there.
    options.limit = 100;
    const std::vector<Spelling> all = FindSpellings(dictionary, NumberToSpell(number, 4), options);
    const auto best = std::find_if(
        all.begin(), all.end(), [](const Spelling& s) { return s.text.starts_with("4930-BE-"); });
    ASSERT_NE(best, all.end());
    EXPECT_EQ(spelling->text, best->text);
    EXPECT_EQ(spelling->value, best->value);
}

}  // namespace
}  // namespace tallamor
