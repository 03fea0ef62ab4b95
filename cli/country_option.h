#pragma once
// --country, for the commands that read telephone numbers: the country of a
// number written without its country code.

#include <CLI/CLI.hpp>

#include <string>

#include "cli_error.h"
#include "country_numbers.h"

inline void AddCountryOption(CLI::App& command, std::string& country) {
    command
        .add_option("--country", country,
                    "Read numbers without a + and country code as numbers of CC, "
                    "grouped and kept as CC writes them (default US)")
        ->type_name("CC");
}

// Throws CliError for a country no one knows, before any number is read.
inline void CheckCountry(const std::string& country) {
    const auto known = tallamor::IsKnownCountry(country);
    if (const auto* error = std::get_if<tallamor::NumberFormatError>(&known))
        throw CliError(error->message, ExitStatus::NoWordList);
    if (!std::get<bool>(known))
        throw CliError(tallamor::UnknownCountryMessage(country), ExitStatus::BadInput);
}
