#pragma once
// tallamor-cli find: the digits a word or pattern dials, or the numbers of a
// list that hold it, each spelled with it in place, best first
// (number_list.h, number_pattern.h).

#include <string>

#include "dictionary_options.h"
#include "number_list.h"
#include "spellings.h"

namespace CLI {
class App;
}

class FindCommand {
  public:
    struct Options {
        std::string pattern;
        ListOptions list;
        tallamor::SpellingOptions search;  // --min-length, --whole
        DictionaryOptions dictionary;
        bool bothKeypads = false;  // --keypad both
    };

    // The options are bound to the members: the command stays where it is made.
    explicit FindCommand(CLI::App& parent);
    FindCommand(const FindCommand&) = delete;
    FindCommand& operator=(const FindCommand&) = delete;

    bool Parsed() const;
    // Throws CliError when it cannot finish.
    void Run() const;

  private:
    CLI::App* command_ = nullptr;
    Options options_;
};
