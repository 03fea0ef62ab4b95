#pragma once
// The --keypad option that words, number and vanity share: classic or modern,
// in any case.

#include <CLI/CLI.hpp>

#include <string>

#include "ascii_case.h"
#include "keypad_tables.h"

inline CLI::Option* AddKeypadOption(CLI::App& command, tallamor::Keypad& keypad) {
    const auto choose = [&keypad](const std::string& name) {
        if (tallamor::EqualsIgnoringAsciiCase(name, "classic")) {
            keypad = tallamor::Keypad::Classic;
        } else if (tallamor::EqualsIgnoringAsciiCase(name, "modern")) {
            keypad = tallamor::Keypad::Modern;
        } else {
            throw CLI::ValidationError("--keypad",
                                       "no keypad is called " + name + ": use classic or modern");
        }
    };
    return command
        .add_option_function<std::string>("--keypad", choose,
                                          "classic (default; no q or z) or modern (E.161)")
        ->option_text("classic|modern");
}
