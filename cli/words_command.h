#pragma once
// tallamor-cli words: every word a number spells, one a line on standard
// output, or only their count, or saved as a results file.

#include <optional>
#include <string>

#include "keypad_tables.h"

namespace CLI {
class App;
}

class WordsCommand {
  public:
    // The options are bound to the members: the command stays where it is made.
    explicit WordsCommand(CLI::App& parent);
    WordsCommand(const WordsCommand&) = delete;
    WordsCommand& operator=(const WordsCommand&) = delete;

    bool Parsed() const;
    // Throws CliError when it cannot finish.
    void Run() const;

  private:
    void Save(const std::string& path) const;

    CLI::App* command_ = nullptr;
    std::string number_;
    bool upper_ = false;
    bool countOnly_ = false;
    std::optional<std::string> savePath_;
    tallamor::Keypad keypad_ = tallamor::Keypad::Classic;
};
