#pragma once
// --min-length and --whole, as vanity takes them, for the commands that
// spell lists of numbers.

#include <CLI/CLI.hpp>

#include "dictionary.h"
#include "spellings.h"

inline void AddSpellingSearchOptions(CLI::App& command, tallamor::SpellingOptions& search) {
    command.add_option("--min-length", search.minLength, "Ignore words shorter than N letters")
        ->check(CLI::Range(std::size_t{1}, tallamor::kMaxWordLetters))
        ->type_name("N")
        ->capture_default_str();
    command.add_flag("--whole", search.whole,
                     "Let words cover the country code, trunk prefix and area or service code "
                     "too (a North American number's leading 1 and area code)");
}
