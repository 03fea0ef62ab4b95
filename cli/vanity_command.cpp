#include "vanity_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "ascii_case.h"
#include "cli_error.h"
#include "data_files.h"
#include "keypad_option.h"
#include "number_check.h"
#include "number_formats.h"
#include "spelling_limit.h"
#include "spellings.h"
#include "standard_output.h"
#include "text_file.h"

using namespace tallamor;

namespace {

std::string JsonNumberOrNull(std::uint64_t value) {
    return value == 0 ? "null" : std::to_string(value);
}

const char* KindName(WordKind kind) {
    switch (kind) {
        case WordKind::Own:
            return "own";
        case WordKind::Word:
            return "word";
        case WordKind::Name:
            return "name";
        case WordKind::Abbreviation:
            return "abbreviation";
    }
    return "word";
}

// Spellings hold only digits, dashes and A-Z, words only letters a-z in
// either case (the lists and --word take no others): nothing to escape.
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
            out += "{\"word\": \"" + std::string(dictionary.Shown(word.word)) + "\", \"kind\": \"" +
                   KindName(dictionary.Kind(word.word)) +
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
    command_
        ->add_option("--kinds", o.kinds,
                     "The kinds of words to use, any of words, names (people, places, brands) "
                     "and abbreviations")
        ->delimiter(',')
        ->check(CLI::IsMember({"words", "names", "abbreviations"}, CLI::ignore_case))
        ->type_name("KIND,...")
        ->capture_default_str();
    command_->add_option("--word", o.ownWords, "Add WORD, ranked before all others (repeatable)")
        ->type_name("WORD");
    command_
        ->add_option("--words", o.wordsFile,
                     "Add the words of FILE (one a line), ranked before all others")
        ->check(named)
        ->option_text("FILE");
    command_->add_flag("--allow-offensive", o.allowOffensive,
                       "Let swear words, slurs and sexual terms appear");
    command_->add_flag("--json", o.json,
                       "Print a JSON array with each spelling's digits to dial, score and words");
    command_->add_flag("--score", o.score, "Print each spelling's score (0-100) after it");
    command_
        ->add_option("NUMBER", o.number,
                     "Digits grouped by dashes, spaces or dots; (800) and +1 as people write them")
        ->required();
}

bool VanityCommand::Parsed() const {
    return command_->parsed();
}

namespace {

// The words the user adds, one a line: --word and the lines of --words.
// Each must be a word the keypad dials, so that a typo is not silently lost.
std::string OwnWords(const VanityCommand::Options& o) {
    std::vector<std::string> words = o.ownWords;
    if (o.wordsFile) {
        const TextFile file = ReadTextFile(*o.wordsFile);
        if (file.status != ReadStatus::Ok) {
            throw CliError(WordListReadMessage(*o.wordsFile, file), ExitStatus::NoWordList);
        }
        std::istringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) words.push_back(line);
        }
    }
    const KeyMap keys(o.keypad);
    std::string text;
    for (const std::string& word : words) {
        const bool dialled = !word.empty() && word.size() <= kMaxWordLetters &&
                             std::all_of(word.begin(), word.end(), [&](char c) {
                                 return keys.DigitOf(ToLowerAscii(c)) != '\0';
                             });
        if (!dialled) {
            throw CliError("Not a word the " +
                               std::string(o.keypad == Keypad::Classic ? "classic" : "modern") +
                               " keypad dials (letters a to z" +
                               (o.keypad == Keypad::Classic ? ", no q or z" : "") + "): " + word,
                           ExitStatus::BadInput);
        }
        text += word + '\n';
    }
    return text;
}

WordKinds KindsOf(const std::vector<std::string>& names) {
    WordKinds kinds{false, false, false};
    for (std::string name : names) {
        ToLowerAscii(name);
        kinds.words = kinds.words || name == "words";
        kinds.names = kinds.names || name == "names";
        kinds.abbreviations = kinds.abbreviations || name == "abbreviations";
    }
    return kinds;
}

}  // namespace

void VanityCommand::Run() const {
    const Options& o = options_;
    if (const NumberTextVerdict verdict = CheckNumberText(o.number);
        verdict == NumberTextVerdict::Empty || verdict == NumberTextVerdict::DashesOnly) {
        throw CliError(std::string(NumberTextMessage(verdict)), ExitStatus::BadInput);
    }
    const auto read = ReadWrittenNumber(o.number);
    if (const auto* error = std::get_if<NumberFormatError>(&read))
        throw CliError(error->message, ExitStatus::BadInput);
    const std::string& number = std::get<std::string>(read);
    if (std::optional<std::string> refusal = SpellingsRefusal(number))
        throw CliError(*refusal, ExitStatus::BadInput);

    WordAdditions additions;
    additions.own = OwnWords(o);
    additions.pairsFile = FindDataFile(kWordPairsFile);
    if (!o.allowOffensive) additions.excludedFile = FindDataFile(kOffensiveWordsFile);

    // One number a run: only the words that can occur in it are indexed.
    std::string digits = number;
    std::erase(digits, '-');
    const DictionaryLoad load =
        o.dictFile ? LoadListDictionary(*o.dictFile, o.keypad, digits, additions)
                   : LoadScowlDictionary(kScowlFolder, o.level, FindDataFile(kWordCountsFile),
                                         o.keypad, digits, KindsOf(o.kinds), additions);
    if (!load.dictionary) throw CliError(load.error, ExitStatus::NoWordList);
    if (!load.warning.empty()) std::cerr << load.warning << '\n';

    const std::vector<Spelling> spellings = FindSpellings(*load.dictionary, number, o.search);
    if (o.json) {
        WriteOrEnd(Json(*load.dictionary, digits, spellings));
        return;
    }
    std::string out;
    for (const Spelling& spelling : spellings) {
        out += spelling.text;
        if (o.score) out += ' ' + std::to_string(spelling.score);
        out += '\n';
    }
    WriteOrEnd(out);
}
