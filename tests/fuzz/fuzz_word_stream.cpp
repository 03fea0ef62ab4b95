// The streaming generator against GenerateWords + FinishWord, for any buffer
// size from one line up: the same words in the same order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "keypad_engine.h"

using namespace tallamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const bool upper = (data[0] & 1) != 0;
    const std::size_t extraLines = data[0] >> 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!IsNumberText(text) || CountLetterDigits(text) > 7 || text.size() > 40) return 0;

    std::string expected;
    const GeneratedWords generated = GenerateWords(text);
    for (std::string_view word : generated.words) {
        expected += FinishWord(word, upper, generated.dashPosition);
        expected += '\n';
    }

    const std::size_t line = WordStream::LineLength(text);
    std::vector<char> buffer(std::max<std::size_t>(line, 1) * (1 + extraLines) + extraLines % 7);
    WordStream stream(text, upper, buffer);
    std::string streamed;
    for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next()) {
        streamed += block;
    }
    if (streamed != expected) std::abort();
    return 0;
}
