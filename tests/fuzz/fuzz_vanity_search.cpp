// The ranked search over any number text with the fixture word lists: at
// most the limit of spellings, all different, in rank order by their value
// worked out again from their words, each dialling back to the number (but
// for a last word's letters past it); every word where the spelling says. On
// short numbers every wholly spelled entry also splits into words whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "keypad_engine.h"
#include "spelling_parts.h"
#include "spelling_value.h"
#include "vanity.h"

using namespace tallamor;

namespace {

const Dictionary& Fixture(Keypad keypad) {
    auto load = [](Keypad k) {
        const std::string folder = TALLAMOR_WORD_FIXTURES;
        DictionaryLoad loaded =
            LoadScowlDictionary(folder + "/scowl", 60, folder + "/scowl-counts.txt", k);
        if (!loaded.dictionary) std::abort();
        return std::move(*loaded.dictionary);
    };
    static const Dictionary classic = load(Keypad::Classic);
    static const Dictionary modern = load(Keypad::Modern);
    return keypad == Keypad::Modern ? modern : classic;
}

std::string Digits(std::string text) {
    std::erase(text, '-');
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    SpellingOptions options;
    options.limit = 1 + (data[0] & 7);
    options.minLength = 1 + ((data[0] >> 3) & 3);
    options.whole = (data[0] & 0x20) != 0;
    const Dictionary& dictionary =
        Fixture((data[0] & 0x40) != 0 ? Keypad::Modern : Keypad::Classic);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    SplitEntry(dictionary, text, options.minLength);  // any text: no crash
    if (CheckNumberText(text) != NumberTextVerdict::Ok) {
        try {
            FindSpellings(dictionary, text, options);
        } catch (const std::invalid_argument&) {
            return 0;
        }
        std::abort();
    }
    const std::string digits = Digits(text);
    if (digits.size() > 60) return 0;

    const auto spellings = FindSpellings(dictionary, text, options);
    if (spellings.empty() || spellings.size() > options.limit) std::abort();
    std::set<std::string> seen;
    for (std::size_t s = 0; s < spellings.size(); ++s) {
        const Spelling& spelling = spellings[s];
        if (!seen.insert(spelling.text).second) std::abort();
        const std::string dialled = Digits(FindNumber(spelling.text, dictionary.keypad()));
        if (dialled.substr(0, digits.size()) != digits ||
            dialled.size() != digits.size() + spelling.extra || spelling.extra > kMaxExtraLetters)
            std::abort();
        // The value again from the words, and a piece for each run after one.
        std::int64_t value = 0;
        std::size_t letters = 0;
        for (std::size_t w = 0; w < spelling.words.size(); ++w) {
            const SpelledWord& word = spelling.words[w];
            const bool last = w + 1 == spelling.words.size();
            const std::size_t extra = last ? spelling.extra : 0;
            const std::string spanned = Digits(text.substr(word.start, word.length));
            const std::string wordDigits =
                FindNumber(std::string(word.letters), dictionary.keypad());
            if (spanned != wordDigits.substr(0, wordDigits.size() - extra) ||
                wordDigits.size() < options.minLength ||
                (extra > 0 && (word.start + word.length != text.find_last_not_of('-') + 1 ||
                               spanned.size() < kMinDigitsBeforeExtra))) {
                std::abort();
            }
            const bool ends =
                text.find_first_not_of('-', word.start + word.length) == std::string::npos;
            value += WordValue(options.weights, dictionary, *word.id, spanned.size(), extra, ends);
            const std::size_t next = last ? text.size() : spelling.words[w + 1].start;
            const std::size_t end = word.start + word.length;
            if (!Digits(text.substr(end, next - end)).empty())
                value += RunValue(options.weights, true);
            letters += spanned.size();
        }
        value += KeptDigitsValue(options.weights,
                                 PathNumber(text, FixedDigits(digits, std::nullopt, options.whole),
                                            IsLocalNumber(digits, std::nullopt)),
                                 spelling.words) +
                 ValueOf(options.weights, WeakestWordParts(dictionary, spelling.words));
        if (letters != spelling.letters || value != spelling.value) std::abort();
        if (s > 0 && (value > spellings[s - 1].value ||
                      (value == spellings[s - 1].value && spelling.text < spellings[s - 1].text)))
            std::abort();
    }

    // Each step lands on an entry SplitEntry calls wholly spelled, further on.
    std::string previousEntry;
    for (int step = 0; step < 4; ++step) {
        const auto entry = NextWhollySpelled(dictionary, digits, previousEntry,
                                             ListDirection::Forward, options.minLength);
        if (!entry) break;
        if (*entry <= previousEntry ||
            !SplitEntry(dictionary, *entry, options.minLength).whollySpelled)
            std::abort();
        previousEntry = *entry;
    }
    return 0;
}
