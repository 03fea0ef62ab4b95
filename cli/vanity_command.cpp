#include "vanity_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include "cli_error.h"
#include "data_files.h"
#include "keypad_option.h"
#include "number_check.h"
#include "spelling_limit.h"
#include "spellings.h"
#include "standard_output.h"

using namespace tallamor;

namespace {

std::string JsonNumberOrNull(std::uint64_t value) {
    return value == 0 ? "null" : std::to_string(value);
}

// Spellings hold only digits, dashes and A-Z, words only a-z: nothing to escape.
std::string Json(const Dictionary& dictionary, const std::vector<Spelling>& spellings) {
    std::string out = "[";
    for (std::size_t s = 0; s < spellings.size(); ++s) {
        const Spelling& spelling = spellings[s];
        out += s == 0 ? "\n  " : ",\n  ";
        out += "{\"spelling\": \"" + spelling.text +
               "\", \"letters\": " + std::to_string(spelling.letters) +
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
    Options& o = options_;
    command_->add_option("--limit", o.search.limit, "How many spellings")
        ->check(CLI::Range(std::size_t{1}, kMaxSpellingLimit))
        ->type_name("N")
        ->capture_default_str();
    AddKeypadOption(*command_, o.keypad);
    auto* level = command_
                      ->add_option("--level", o.level,
                                   "Words of scowl levels up to N: 10 most common ... 95 rarest")
                      ->check(CLI::Range(kMinLevel, kMaxLevel))
                      ->type_name("N")
                      ->capture_default_str();
    const CLI::Validator named(
        [](const std::string& name) { return name.empty() ? "the file name is empty" : ""; }, "");
    command_->add_option("--dict", o.dictFile, "Read the words of FILE instead (one word a line)")
        ->check(named)
        ->option_text("FILE")
        ->excludes(level);
    command_->add_option("--min-length", o.search.minLength, "Ignore words shorter than N letters")
        ->check(CLI::Range(std::size_t{1}, kMaxWordLetters))
        ->type_name("N")
        ->capture_default_str();
    command_->add_flag("--whole", o.search.whole,
                       "Let words cover a North American number's leading 1 and area code too");
    command_->add_flag("--json", o.json, "Print a JSON array with each spelling's words");
    command_->add_option("NUMBER", o.number, "Digits 0-9 and dashes")->required();
}

bool VanityCommand::Parsed() const {
    return command_->parsed();
}

void VanityCommand::Run() const {
    const Options& o = options_;
    if (const NumberTextVerdict verdict = CheckNumberText(o.number);
        verdict != NumberTextVerdict::Ok) {
        throw CliError(std::string(NumberTextMessage(verdict)), ExitStatus::BadInput);
    }
    if (std::optional<std::string> refusal = SpellingsRefusal(o.number))
        throw CliError(*refusal, ExitStatus::BadInput);

    // One number a run: only the words that can occur in it are indexed.
    std::string digits = o.number;
    std::erase(digits, '-');
    const DictionaryLoad load =
        o.dictFile ? LoadListDictionary(*o.dictFile, o.keypad, digits)
                   : LoadScowlDictionary(kScowlFolder, o.level, FindDataFile(kWordCountsFile),
                                         o.keypad, digits);
    if (!load.dictionary) throw CliError(load.error, ExitStatus::NoWordList);
    if (!load.warning.empty()) std::cerr << load.warning << '\n';

    const std::vector<Spelling> spellings = FindSpellings(*load.dictionary, o.number, o.search);
    if (o.json) {
        WriteOrEnd(Json(*load.dictionary, spellings));
        return;
    }
    std::string out;
    for (const Spelling& spelling : spellings) out += spelling.text + "\n";
    WriteOrEnd(out);
}
