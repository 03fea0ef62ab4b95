// The ranked search over any number text with the fixture word lists: at
// most the limit of spellings, all different, in rank order, each dialling
// back to the number; every word where the spelling says. On short numbers
// every wholly spelled entry also splits into words whole.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "keypad_engine.h"
#include "vanity.h"

using namespace tallamor;

namespace {

const Dictionary& Fixture(Keypad keypad) {
    auto load = [](Keypad k) {
        const std::string folder = TALLAMOR_VANITY_FIXTURES;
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
    std::tuple<long, long, long, std::string> previous{};
    for (std::size_t s = 0; s < spellings.size(); ++s) {
        const Spelling& spelling = spellings[s];
        if (!seen.insert(spelling.text).second) std::abort();
        if (Digits(FindNumber(spelling.text, dictionary.keypad())) != digits) std::abort();
        long weight = 0;
        std::size_t letters = 0;
        for (const PlacedWord& word : spelling.words) {
            const std::string spanned = Digits(text.substr(word.start, word.length));
            if (spanned !=
                    FindNumber(std::string(dictionary.Word(word.word)), dictionary.keypad()) ||
                dictionary.Word(word.word).size() < options.minLength) {
                std::abort();
            }
            weight += dictionary.Weight(word.word);
            letters += spanned.size();
        }
        if (letters != spelling.letters) std::abort();
        const std::tuple<long, long, long, std::string> rank{-static_cast<long>(spelling.letters),
                                                             static_cast<long>(spelling.pieces),
                                                             -weight, spelling.text};
        if (s > 0 && rank < previous) std::abort();
        previous = rank;
    }

    // Each step lands on an entry SplitEntry calls wholly spelled, further on.
    std::string digits(text);
    std::erase(digits, '-');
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
