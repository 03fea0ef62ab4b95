#pragma once
// tallamor-cli rank: a list of numbers, each with its best spelling and its
// score, best first (number_list.h).

#include <optional>
#include <string>

#include "dictionary_options.h"
#include "number_list.h"
#include "spellings.h"

namespace CLI {
class App;
}

class RankCommand {
  public:
    struct Options {
        ListOptions list;
        tallamor::SpellingOptions search;  // --min-length, --whole
        DictionaryOptions dictionary;
        std::optional<std::string> with;  // --with WORD
    };

    // The options are bound to the members: the command stays where it is made.
    explicit RankCommand(CLI::App& parent);
    RankCommand(const RankCommand&) = delete;
    RankCommand& operator=(const RankCommand&) = delete;

    bool Parsed() const;
    // Throws CliError when it cannot finish.
    void Run() const;

  private:
    CLI::App* command_ = nullptr;
    Options options_;
};
