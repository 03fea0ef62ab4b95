#pragma once
// tallamor-cli number: the keypad digits of each word given, or of each line
// of standard input without one.

#include <string>
#include <vector>

#include "keypad_tables.h"

namespace CLI {
class App;
}

class NumberCommand {
  public:
    // The options are bound to the members: the command stays where it is made.
    explicit NumberCommand(CLI::App& parent);
    NumberCommand(const NumberCommand&) = delete;
    NumberCommand& operator=(const NumberCommand&) = delete;

    bool Parsed() const;
    // Throws CliError when it cannot finish.
    void Run() const;

  private:
    void ConvertInput() const;

    CLI::App* command_ = nullptr;
    std::vector<std::string> words_;
    tallamor::Keypad keypad_ = tallamor::Keypad::Classic;
};
