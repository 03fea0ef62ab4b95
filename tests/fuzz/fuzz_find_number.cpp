// FindNumber and InsertDash on any bytes: digits and one dash at most come
// out, and InsertDash adds exactly one dash and loses nothing. The number
// stream gives what FindNumber gives, whatever pieces the text comes in.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "keypad_engine.h"

using namespace tallamor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string digits = FindNumber(text);
    if (digits.find_first_not_of("0123456789-") != std::string::npos) std::abort();
    if (std::count(digits.begin(), digits.end(), '-') > 1) std::abort();
    if (digits.size() > text.size()) std::abort();

    std::string streamed;
    NumberStream stream([&](std::string_view out) { streamed += out; });
    const std::size_t piece = size > 1 ? data[1] % 5 + 1 : 1;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::string_view part = std::string_view(text).substr(at, piece);
        const std::size_t newline = part.find('\n');
        stream.Feed(part.substr(0, newline));
        if (newline != std::string_view::npos) {
            // Lines are fed without their break: a text with one is cut there.
            stream.EndLine();
            if (streamed != FindNumber(text.substr(0, at + newline)) + "\n") std::abort();
            return 0;
        }
    }
    stream.EndLine();
    if (streamed != digits + "\n") std::abort();

    const std::ptrdiff_t position = size > 0 ? static_cast<std::ptrdiff_t>(data[0]) - 8 : 0;
    const std::string dashed = InsertDash(text, position);
    if (dashed.size() != text.size() + 1) std::abort();
    const std::size_t at = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(text.size())));
    if (dashed[at] != '-' || dashed.substr(0, at) + dashed.substr(at + 1) != text) std::abort();
    return 0;
}
