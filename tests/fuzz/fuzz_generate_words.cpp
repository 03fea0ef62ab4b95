// Short number texts through the check, the generator and FinishWord: the
// count is exact, the words ascend, and each finished word has one dash at most.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keypad_engine.h"

using namespace tallamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.empty() || !IsNumberText(text) || CountLetterDigits(text) > 8 || text.size() > 64) {
        return 0;
    }
    const GeneratedWords generated = GenerateWords(text);
    if (std::to_string(generated.words.size()) != CountWords(text)) std::abort();
    std::string previous;
    for (std::size_t i = 0; i < generated.words.size(); ++i) {
        const std::string word(generated.words[i]);
        if (i > 0 && !(previous < word)) std::abort();
        const std::string finished = FinishWord(word, (i & 1) != 0, generated.dashPosition);
        const std::size_t dashes =
            static_cast<std::size_t>(std::count(finished.begin(), finished.end(), '-'));
        if (dashes != (generated.dashPosition == kNoPosition ? 0u : 1u)) std::abort();
        if (finished.size() != word.size() + dashes) std::abort();
        previous = word;
    }
    return 0;
}
