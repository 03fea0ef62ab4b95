#include "vanity_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include "data_file.h"
#include "keypad_option.h"
#include "number_check.h"
#include "spellings.h"

using namespace tallamor;

namespace {

constexpr int kBadInput = 2;
constexpr int kNoWordList = 1;

std::string JsonNumberOrNull(std::uint64_t value) {
    return value == 0 ? "null" : std::to_string(value);
}

// Spellings hold only digits, dashes and A-Z, words only a-z: nothing to escape.
// dial: the digits the network routes, without a longer word's extra letters.
std::string Json(const Dictionary& dictionary, const std::string& dial,
                 const std::vector<Spelling>& spellings) {
    std::string out = "[";
    for (std::size_t s = 0; s < spellings.size(); ++s) {
        const Spelling& spelling = spellings[s];
        out += s == 0 ? "\n  " : ",\n  ";
        out += "{\"spelling\": \"" + spelling.text + "\", \"dial\": \"" + dial +
               "\", \"score\": " + std::to_string(spelling.score) +
               ", \"letters\": " + std::to_string(spelling.letters) +
               ", \"extra\": " + std::to_string(spelling.extra) +
               ", \"pieces\": " + std::to_string(spelling.pieces) + ", \"words\": [";
        for (std::size_t w = 0; w < spelling.words.size(); ++w) {
            const PlacedWord& word = spelling.words[w];
            out += w == 0 ? "" : ", ";
            out += "{\"word\": \"" + std::string(dictionary.Word(word.word)) +
                   "\", \"start\": " + std::to_string(word.start) +
                   ", \"length\": " + std::to_string(word.length) +
                   ", \"level\": " + JsonNumberOrNull(std::uint64_t(dictionary.Level(word.word))) +
                   ", \"count\": " + JsonNumberOrNull(dictionary.Count(word.word)) + "}";
        }
        out += "]}";
    }
    out += spellings.empty() ? "]\n" : "\n]\n";
    return out;
}

}  // namespace

VanityCommand::VanityCommand(CLI::App& parent) {
    command_ =
        parent.add_subcommand("vanity", "Print the best spellings of NUMBER in dictionary words");
    command_->add_option("--limit", limit_, "How many spellings (default 20)")
        ->check(CLI::Range(std::size_t{1}, kMaxSpellingLimit))
        ->option_text("N");
    AddKeypadOption(*command_, keypad_);
    auto* level = command_
                      ->add_option("--level", level_,
                                   "Words of scowl levels up to N: 10 most common ... 95 "
                                   "rarest (default 50)")
                      ->check(CLI::Range(kMinLevel, kMaxLevel))
                      ->option_text("N");
    command_->add_option("--dict", dictFile_, "Read the words of FILE instead (one word a line)")
        ->option_text("FILE")
        ->excludes(level);
    command_
        ->add_option("--min-length", minLength_, "Ignore words shorter than N letters (default 2)")
        ->check(CLI::Range(std::size_t{1}, kMaxWordLetters))
        ->option_text("N");
    command_->add_flag("--whole", whole_,
                       "Let words cover a North American number's leading 1 and area code too");
    command_->add_flag("--json", json_,
                       "Print a JSON array with each spelling's digits to dial, score and words");
    command_->add_flag("--score", score_, "Print each spelling's score (0-100) after it");
    command_->add_option("NUMBER", number_, "Digits 0-9 and dashes")->required();
}

bool VanityCommand::Parsed() const {
    return command_->parsed();
}

VanityCommand::Result VanityCommand::Run() const {
    if (const NumberTextVerdict verdict = CheckNumberText(number_);
        verdict != NumberTextVerdict::Ok) {
        std::cerr << NumberTextMessage(verdict) << '\n';
        return {kBadInput, {}};
    }
    std::string digits = number_;
    std::erase(digits, '-');
    if (digits.size() > kMaxSpellingDigits) {
        std::cerr << "Too long for vanity spellings: at most " << kMaxSpellingDigits << " digits\n";
        return {kBadInput, {}};
    }

    // One number a run: only the words that can occur in it are indexed.
    const DictionaryLoad load =
        dictFile_.empty() ? LoadScowlDictionary(kScowlFolder, level_,
                                                FindCliDataFile(kWordCountsFile), keypad_, digits)
                          : LoadListDictionary(dictFile_, keypad_, digits);
    if (!load.dictionary) {
        std::cerr << load.error << '\n';
        return {kNoWordList, {}};
    }
    if (!load.warning.empty()) std::cerr << load.warning << '\n';

    const std::vector<Spelling> spellings =
        FindSpellings(*load.dictionary, number_, {limit_, minLength_, whole_});
    if (json_) return {0, Json(*load.dictionary, digits, spellings)};
    std::string out;
    for (const Spelling& spelling : spellings) {
        out += spelling.text;
        if (score_) out += ' ' + std::to_string(spelling.score);
        out += '\n';
    }
    return {0, out};
}
