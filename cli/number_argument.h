#pragma once
// NUMBER as people type it: one argument, or split where they put spaces
// (vanity 1 800 356 9377, as the shell splits it), the parts joined again
// with spaces, so that it is read and checked as the quoted number would be.

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

CLI::Option* AddNumberArgument(CLI::App& command, std::string& number,
                               const std::string& description);
