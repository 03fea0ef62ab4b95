// Compiled word data of any bytes, as a damaged or planted word file brings
// it: it opens or is refused with a message, and one that opens serves every
// search without a fault (a record that points outside its pool is skipped):
// all the spellings of a number, the best one, and a pattern in place. No
// number is ever left without a spelling.
//
// Input: the file's bytes. The seed is a small list compiled as the build
// compiles one.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "best_spelling.h"
#include "compiled_words.h"
#include "dictionary.h"
#include "number_pattern.h"
#include "pattern_spelling.h"
#include "spellings.h"
#include "word_lists.h"

using namespace tallamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto opened =
        CompiledWords::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    const auto* words = std::get_if<std::shared_ptr<const CompiledWords>>(&opened);
    if (words == nullptr) return 0;
    for (const bool offensive : {false, true}) {
        const Dictionary dictionary(*words, CompiledChoice{kMaxLevel, WordKinds::All(), offensive},
                                    "", Keypad::Classic);
        SpellingOptions options;
        options.limit = 5;
        BestSpellings best(dictionary, options);
        PatternSpeller speller(dictionary, options);
        const NumberPattern pattern =
            std::get<NumberPattern>(NumberPattern::Compile("all", Keypad::Classic));
        for (const char* number : {"2255-63", "1-800-356-9377", "744-8253", "22-55-0"}) {
            if (FindSpellings(dictionary, number, options).empty()) std::abort();
            if (!best.Best(number)) std::abort();
            speller.Spell(number, pattern, false);
        }
    }
    return 0;
}
