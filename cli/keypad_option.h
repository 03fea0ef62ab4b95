#pragma once
// The --keypad option that words, number and vanity share.

#include <CLI/CLI.hpp>

#include <map>
#include <string>

#include "keypad_tables.h"

inline CLI::Option* AddKeypadOption(CLI::App& command, tallamor::Keypad& keypad) {
    const std::map<std::string, tallamor::Keypad> names = {{"classic", tallamor::Keypad::Classic},
                                                           {"modern", tallamor::Keypad::Modern}};
    return command.add_option("--keypad", keypad, "classic (default; no q or z) or modern (E.161)")
        ->transform(CLI::CheckedTransformer(names))
        ->option_text("classic|modern");
}
