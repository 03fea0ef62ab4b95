#pragma once
// tallamor-cli vanity: the best spellings of a number in dictionary words,
// one a line or as JSON.

#include <optional>
#include <string>
#include <vector>

#include "dictionary_options.h"
#include "spellings.h"

namespace CLI {
class App;
}

class VanityCommand {
  public:
    // Every option, with its default; the help shows these defaults.
    struct Options {
        std::string number;
        std::string country = "US";
        tallamor::SpellingOptions search;  // --limit, --min-length, --whole
        DictionaryOptions dictionary;      // which words
        bool json = false;
        bool score = false;
    };

    // The options are bound to the members: the command stays where it is made.
    explicit VanityCommand(CLI::App& parent);
    VanityCommand(const VanityCommand&) = delete;
    VanityCommand& operator=(const VanityCommand&) = delete;

    bool Parsed() const;
    // Throws CliError when it cannot finish.
    void Run() const;

  private:
    CLI::App* command_ = nullptr;
    Options options_;
};
