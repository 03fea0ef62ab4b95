#include "number_argument.h"

#include <CLI/CLI.hpp>

#include <vector>

CLI::Option* AddNumberArgument(CLI::App& command, std::string& number,
                               const std::string& description) {
    const auto join = [&number](const std::vector<std::string>& parts) {
        number.clear();
        for (const std::string& part : parts) {
            if (!number.empty()) number += ' ';
            number += part;
        }
    };
    return command
        .add_option_function<std::vector<std::string>>(
            "NUMBER", join, description + " (it may be split over several arguments)")
        ->required();
}
