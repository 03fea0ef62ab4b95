#pragma once
// tallamor-cli vanity: the best spellings of a number in dictionary words,
// one a line or as JSON.

#include <cstddef>
#include <string>

#include "keypad_tables.h"
#include "word_lists.h"

namespace CLI {
class App;
}

class VanityCommand {
  public:
    // What to print on standard output once status is 0; messages have gone
    // to standard error already.
    struct Result {
        int status = 0;
        std::string out;
    };

    // The options are bound to the members: the command stays where it is made.
    explicit VanityCommand(CLI::App& parent);
    VanityCommand(const VanityCommand&) = delete;
    VanityCommand& operator=(const VanityCommand&) = delete;

    bool Parsed() const;
    Result Run() const;

  private:
    CLI::App* command_ = nullptr;
    std::string number_;
    std::size_t limit_ = 20;
    tallamor::Keypad keypad_ = tallamor::Keypad::Classic;
    int level_ = tallamor::kDefaultLevel;
    std::string dictFile_;
    std::size_t minLength_ = 2;
    bool whole_ = false;
    bool json_ = false;
    bool score_ = false;
};
