#include "spellings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "number_check.h"
#include "ranked_paths.h"
#include "spelling_parts.h"
#include "spelling_value.h"

namespace tallamor {

namespace {

// The shortest words a search takes at minLength: one-letter words too for
// the phrases they begin (OneLetterPhrases, JoinedWordsValue).
std::size_t ShortestWord(std::size_t minLength) {
    return OneLetterPhrases(minLength) ? 1 : minLength;
}

// Whether a word of two letters or more is worth its place (kMinWordValue).
// Only a counted word can be known to be rare: words without a count (all of
// them without the counts list, or with --dict) keep theirs, and one-letter
// words are kept for the phrases they begin and judged by those. A two-letter
// abbreviation is written far more than it is said (NJ, HP, ID), so its
// spoken count cannot tell that it is rare: it is kept where such a word is
// read, first or last (atAnEnd: ID-THEFT, VISIT-NJ), and valued as any word.
// Valued by the hand-set weights, so that the words a search may take do not
// change with the weights fitted on what it found.
bool WorthItsPlace(const Dictionary& dictionary, Dictionary::WordId id, std::size_t cells,
                   std::size_t extra, bool atAnEnd) {
    if (cells + extra < 2 || dictionary.Count(id) == 0) return true;
    if (cells == 2 && extra == 0 && atAnEnd && dictionary.Kind(id) == WordKind::Abbreviation)
        return true;
    return WordValue(kHandSetWeights, dictionary, id, cells, extra, true) >= kMinWordValue;
}

// The words that may cover the digits from cell first on (the digits from
// fixed on are spelled): never a 0 or a 1, never shorter than minLength, never
// too rare for their length (WorthItsPlace); those that run past the end last.
void AddWordsFrom(const Dictionary& dictionary, std::string_view digits, std::size_t fixed,
                  std::size_t first, std::size_t minLength,
                  std::vector<Dictionary::DigitMatch>& matches, std::vector<CellWord>& words) {
    std::size_t end = first;
    while (end < digits.size() && IsLetterDigit(digits[end])) ++end;
    const auto cell = static_cast<std::uint32_t>(first);
    dictionary.WordsOnPrefixes(digits.substr(first, end - first), matches);
    for (const auto& match : matches) {
        if (match.length < minLength) continue;
        const bool atAnEnd = first == fixed || first + match.length == digits.size();
        for (Dictionary::WordId id = match.first; id < match.last; ++id) {
            if (WorthItsPlace(dictionary, id, match.length, 0, atAnEnd))
                words.push_back({cell, static_cast<std::uint32_t>(match.length), id});
        }
    }
    const std::size_t inside = end - first;
    if (end < digits.size() || inside < kMinDigitsBeforeExtra) return;
    for (const Dictionary::WordId id :
         dictionary.WordsExtending(digits.substr(first), kMaxExtraLetters)) {
        const std::size_t length = dictionary.Word(id).size();
        if (length < minLength || !WorthItsPlace(dictionary, id, inside, length - inside, true))
            continue;
        words.push_back({cell, static_cast<std::uint32_t>(inside), id,
                         static_cast<std::uint32_t>(length - inside)});
    }
}

}  // namespace

void AddSpellingWords(const Dictionary& dictionary, std::string_view digits, std::size_t fixed,
                      std::size_t minLength, std::vector<CellWord>& words) {
    const std::size_t start = words.size();
    std::vector<Dictionary::DigitMatch> matches;
    for (std::size_t first = fixed; first < digits.size(); ++first)
        AddWordsFrom(dictionary, digits, fixed, first, ShortestWord(minLength), matches, words);
    if (!OneLetterPhrases(minLength)) return;
    // A one-letter word only where a word after it makes a common phrase
    // with it: elsewhere it could only fill a path that is then dropped.
    std::vector<std::size_t> from(digits.size() + 2, words.size());
    for (std::size_t w = words.size(); w-- > start;) from[words[w].first] = w;
    for (std::size_t c = digits.size() + 1; c-- > 0;) from[c] = std::min(from[c], from[c + 1]);
    const auto beginsPhrase = [&](const CellWord& letter) {
        for (std::size_t w = from[letter.first + 1];
             w < words.size() && words[w].first == letter.first + 1; ++w) {
            if (dictionary.BeginsCommonPhrase(letter.word, words[w].word)) return true;
        }
        return false;
    };
    const auto kept = std::remove_if(
        words.begin() + static_cast<std::ptrdiff_t>(start), words.end(), [&](const CellWord& word) {
            return dictionary.Word(word.word).size() == 1 && !beginsPhrase(word);
        });
    words.erase(kept, words.end());
}

std::vector<CellWord> WithoutOneLetterWords(const Dictionary& dictionary,
                                            std::vector<CellWord> words) {
    std::erase_if(words,
                  [&](const CellWord& word) { return dictionary.Word(word.word).size() == 1; });
    return words;
}

void SearchGrowingPools(const Dictionary& dictionary, const NumberCells& number,
                        std::string_view numberText, const std::vector<CellWord>& words,
                        std::size_t fixed, std::size_t limit, const PoolSearch& search,
                        const std::function<bool()>& enough) {
    const std::size_t first = FirstPool(limit);
    const std::size_t largest = std::max(first, kLargestPool);
    std::optional<std::vector<CellWord>> withoutOneLetterWords;
    for (std::size_t pool = first;; pool = std::min(4 * pool, largest)) {
        bool sawEveryPath = search(words, pool);
        if (enough()) break;
        if (!withoutOneLetterWords)
            withoutOneLetterWords = WithoutOneLetterWords(dictionary, words);
        sawEveryPath = search(*withoutOneLetterWords, pool) && sawEveryPath;
        if (enough() || sawEveryPath || pool >= largest) break;
    }
    // Each word's path alone, the digits before it kept; and the digits alone.
    const std::vector<CellWord> kept = KeptRunWords(words, number.cells.size(), fixed);
    if (!kept.empty()) search(kept, kept.size() + 1);
    const std::vector<CellWord> outside = OutsideMemorableGroups(words, numberText, fixed);
    if (outside.size() < words.size()) search(outside, first);
}

std::vector<DigitGroup> MemorableGroups(std::string_view numberText, std::size_t fixed) {
    std::vector<DigitGroup> groups;
    std::size_t cell = 0;
    for (std::size_t start = 0; start <= numberText.size();) {
        const std::size_t end = std::min(numberText.find('-', start), numberText.size());
        if (cell >= fixed && MemorableDigits(numberText.substr(start, end - start)))
            groups.push_back({start, end, cell});
        cell += end - start;
        start = end + 1;
    }
    return groups;
}

std::vector<CellWord> OutsideMemorableGroups(const std::vector<CellWord>& words,
                                             std::string_view numberText, std::size_t fixed) {
    const std::vector<DigitGroup> groups = MemorableGroups(numberText, fixed);
    if (groups.empty()) return words;
    std::vector<CellWord> outside;
    for (const CellWord& word : words) {
        const bool overlaps = std::any_of(groups.begin(), groups.end(), [&](const DigitGroup& g) {
            return word.first < g.firstCell + (g.end - g.start) &&
                   word.first + word.length > g.firstCell;
        });
        if (!overlaps) outside.push_back(word);
    }
    return outside;
}

std::vector<CellWord> KeptRunWords(const std::vector<CellWord>& words, std::size_t cellCount,
                                   std::size_t fixed) {
    std::vector<CellWord> kept;
    for (const CellWord& word : words) {
        if (word.first + word.length == cellCount && word.length >= kMinKeptWordDigits &&
            word.first >= fixed + kMinKeptRun)
            kept.push_back(word);
    }
    return kept;
}

bool Adjacent(std::string_view numberText, const SpelledWord& left, const SpelledWord& right) {
    const std::size_t end = left.start + left.length;
    return right.start >= end && numberText.substr(end, right.start - end).find_first_not_of('-') ==
                                     std::string_view::npos;
}

std::optional<ValueParts> JoinedWordsParts(const Dictionary& dictionary,
                                           std::string_view numberText,
                                           const std::vector<SpelledWord>& words,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked) {
    ValueParts parts;
    std::string joined;
    std::vector<bool> paired(words.size(), false);  // begins a pair
    for (std::size_t w = 0; w < words.size(); ++w) {
        const bool adjacent = w > 0 && Adjacent(numberText, words[w - 1], words[w]);
        if (adjacent) {
            const SpelledWord& left = words[w - 1];
            const SpelledWord& right = words[w];
            const bool endsInLetter = right.letters.size() == 1;
            const std::uint64_t count = endsInLetter || !left.id || !right.id
                                            ? 0
                                            : dictionary.PairCount(*left.id, *right.id);
            parts[ValueFeature::Pairs] += PairStrength(count);
            if (count >= kCommonPhraseCount) paired[w - 1] = true;
        } else {
            joined.clear();
        }
        const std::size_t join = joined.size();
        joined += words[w].letters;
        const bool bothAsked = adjacent && asked.Holds(w - 1) && asked.Holds(w);
        if (join > 0 && !bothAsked && !dictionary.ExcludedAcross(joined, join).empty())
            return std::nullopt;
    }
    for (std::size_t w = 0; w < words.size() && oneLetterWordsInPairsOnly; ++w) {
        if (words[w].letters.size() == 1 && !paired[w] && !asked.Holds(w)) return std::nullopt;
    }
    return parts;
}

namespace {

// How many digits a stretch of number text holds: all but its dashes.
std::size_t DigitsIn(std::string_view numberText) {
    return static_cast<std::size_t>(
        std::count_if(numberText.begin(), numberText.end(), [](char c) { return c != '-'; }));
}

}  // namespace

std::size_t LastDigitsStart(std::string_view numberText, std::size_t count) {
    for (std::size_t i = numberText.size(); i-- > 0;) {
        if (numberText[i] != '-' && --count == 0) return i;
    }
    return 0;
}

ValueParts KeptDigitsParts(const PathNumber& number, const std::vector<SpelledWord>& words) {
    const std::string_view numberText = number.text;
    ValueParts parts;
    for (const SpelledWord& word : words) {
        if (word.start >= number.chosenStart) break;
        const std::string_view unchosen =
            numberText.substr(word.start, std::min(word.length, number.chosenStart - word.start));
        parts[ValueFeature::LocalExchange] += double(DigitsIn(unchosen));
    }
    for (const DigitGroup& group : number.memorable) {
        const bool kept = std::none_of(words.begin(), words.end(), [&](const SpelledWord& w) {
            return w.start < group.end && w.start + w.length > group.start;
        });
        if (kept) parts[ValueFeature::MemorableGroups] += 1;
    }
    if (words.size() != 1) return parts;
    // One word that ends the number, the digits before it kept.
    const SpelledWord& word = words.front();
    const std::size_t before = DigitsIn(numberText.substr(0, word.start));
    const bool endsTheNumber =
        numberText.find_first_not_of('-', word.start + word.length) == std::string_view::npos;
    const std::size_t wordDigits = word.letters.size() - word.extra;  // one letter a digit
    if (before >= number.fixed + kMinKeptRun && endsTheNumber && wordDigits >= kMinKeptWordDigits)
        parts[ValueFeature::KeptExchange] = 1;
    return parts;
}

std::int64_t MostKeptDigitsValue(const ValueWeights& weights, const PathNumber& number) {
    ValueParts most;
    most[ValueFeature::KeptExchange] = weights[ValueFeature::KeptExchange] > 0 ? 1 : 0;
    most[ValueFeature::MemorableGroups] =
        weights[ValueFeature::MemorableGroups] > 0 ? double(number.memorable.size()) : 0;
    // A cost as fitted; were it a gain, every digit a word may cover before
    // the last four.
    if (weights[ValueFeature::LocalExchange] > 0) {
        const std::size_t digits = DigitsIn(number.text.substr(0, number.chosenStart));
        most[ValueFeature::LocalExchange] = double(digits - std::min(digits, number.fixed));
    }
    return ValueOf(weights, most);
}

ValueParts WeakestWordParts(const Dictionary& dictionary, const std::vector<SpelledWord>& words) {
    ValueParts parts;
    if (words.empty()) return parts;
    std::int64_t weakest = Dictionary::kMostWeight;
    for (const SpelledWord& word : words)
        weakest = std::min(weakest, word.id ? dictionary.Weight(*word.id) : kValueUnit);
    parts[ValueFeature::WeakestWord] = std::max(0.0, 1.0 - double(weakest) / double(kValueUnit));
    return parts;
}

std::int64_t MostWeakestWordValue(const ValueWeights& weights) {
    ValueParts most;
    most[ValueFeature::WeakestWord] = 1;
    return std::max<std::int64_t>(0, ValueOf(weights, most));
}

ValueParts BesidesPairsParts(const Dictionary& dictionary, const PathNumber& number,
                             const std::vector<SpelledWord>& words) {
    ValueParts parts = KeptDigitsParts(number, words);
    parts += WeakestWordParts(dictionary, words);
    return parts;
}

std::optional<std::int64_t> WholePathValue(const ValueWeights& weights,
                                           const Dictionary& dictionary,
                                           std::string_view numberText,
                                           const std::vector<SpelledWord>& words,
                                           const ValueParts& besidesPairs,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked) {
    std::optional<ValueParts> parts =
        JoinedWordsParts(dictionary, numberText, words, oneLetterWordsInPairsOnly, asked);
    if (!parts) return std::nullopt;
    *parts += besidesPairs;
    return ValueOf(weights, *parts);
}

std::optional<std::int64_t> WholePathValue(const ValueWeights& weights,
                                           const Dictionary& dictionary, const PathNumber& number,
                                           const std::vector<SpelledWord>& words,
                                           bool oneLetterWordsInPairsOnly, AskedWords asked) {
    return WholePathValue(weights, dictionary, number.text, words,
                          BesidesPairsParts(dictionary, number, words), oneLetterWordsInPairsOnly,
                          asked);
}

ValueParts SpellingParts(const Dictionary& dictionary, const PathNumber& number,
                         const Spelling& spelling) {
    const std::string_view numberText = number.text;
    ValueParts parts;
    std::size_t end = 0;  // past the last word
    const auto runBefore = [&](std::size_t start, bool afterWord) {
        if (numberText.substr(end, start - end).find_first_not_of('-') != std::string_view::npos)
            parts += RunParts(afterWord);
    };
    for (std::size_t w = 0; w < spelling.words.size(); ++w) {
        const SpelledWord& word = spelling.words[w];
        runBefore(word.start, w > 0);
        const std::size_t digits = word.letters.size() - word.extra;
        end = word.start + word.length;
        const bool ends = numberText.find_first_not_of('-', end) == std::string_view::npos;
        parts += word.id ? WordParts({dictionary.Weight(*word.id), dictionary.Kind(*word.id),
                                      digits, word.extra, ends})
                         : WordParts({kValueUnit, WordKind::Word, digits, word.extra, ends});
    }
    runBefore(numberText.size(), !spelling.words.empty());
    // Pairs as the search counts them: a one-letter word alone is no matter here.
    if (const auto joined = JoinedWordsParts(dictionary, numberText, spelling.words, false))
        parts += *joined;
    parts += BesidesPairsParts(dictionary, number, spelling.words);
    return parts;
}

Spelling Finished(const ValueWeights& weights, Spelling path, std::int64_t wholeValue,
                  std::size_t coverable) {
    path.value += wholeValue;
    path.score = SpellingScore(weights, path.value, coverable);
    return path;
}

void CellsOf(std::string_view numberText, NumberCells& into) {
    into.cells.clear();
    into.digits.clear();
    for (std::size_t i = 0; i < numberText.size(); ++i) {
        if (numberText[i] == '-') continue;
        into.cells.push_back({i, numberText[i]});
        into.digits.push_back(numberText[i]);
    }
}

NumberCells CellsOf(std::string_view numberText) {
    NumberCells number;
    CellsOf(numberText, number);
    return number;
}

bool IsNorthAmerican(std::string_view digits) {
    return digits.size() == 10 || (digits.size() == 11 && digits.front() == '1');
}

bool IsLocalNumber(std::string_view digits, std::optional<std::size_t> kept) {
    if (kept || !IsNorthAmerican(digits)) return false;
    const std::string_view areaCode = digits.substr(digits.size() - 10, 3);
    return areaCode[1] != areaCode[2];
}

std::size_t FixedDigits(std::string_view digits, std::optional<std::size_t> kept, bool whole) {
    if (whole) return 0;
    if (kept) return std::min(*kept, digits.size());
    return IsNorthAmerican(digits) ? digits.size() - 7 : 0;
}

std::vector<Spelling> FindSpellings(const Dictionary& dictionary, NumberToSpell number,
                                    const SpellingOptions& options) {
    const std::string_view numberText = number.text;
    if (CheckNumberText(numberText) != NumberTextVerdict::Ok) {
        throw std::invalid_argument("FindSpellings: not a number text");
    }
    const NumberCells read = CellsOf(numberText);
    const std::vector<Cell>& cells = read.cells;
    const std::string& digits = read.digits;
    if (digits.size() > kMaxSpellingDigits || options.limit > kMaxSpellingLimit) {
        throw std::invalid_argument("FindSpellings: too many digits or spellings");
    }

    const std::size_t fixed = FixedDigits(digits, number.kept, options.whole);
    std::vector<CellWord> words;
    AddSpellingWords(dictionary, digits, fixed, options.minLength, words);

    // The search ranks word by word; the pairs of words next to each other
    // then rerank a pool a little larger than asked for, and keep out what
    // their joined letters must not show. Paths with one-letter words outside
    // phrases are dropped too: when too few are left, the search again
    // without one-letter words fills up the list, then larger pools.
    std::vector<Spelling> spellings;
    const PathNumber pathNumber(numberText, fixed, IsLocalNumber(digits, number.kept));
    // Whether the search returned fewer paths than the pool: every path seen.
    const auto rerank = [&](const std::vector<CellWord>& from, std::size_t pool) {
        std::vector<Spelling> paths =
            BestPaths(dictionary, numberText, cells, from, pool, RankBy::Memorable, options.weights,
                      PathTexts::Built);
        const std::size_t found = paths.size();
        for (Spelling& path : paths) {
            const std::optional<std::int64_t> joined =
                WholePathValue(options.weights, dictionary, pathNumber, path.words,
                               OneLetterPhrases(options.minLength));
            if (!joined) continue;
            const bool known = std::any_of(spellings.begin(), spellings.end(),
                                           [&](const Spelling& s) { return s.text == path.text; });
            if (known) continue;
            spellings.push_back(
                Finished(options.weights, std::move(path), *joined, digits.size() - fixed));
        }
        return found < pool;
    };
    SearchGrowingPools(dictionary, read, numberText, words, fixed, options.limit, rerank,
                       [&] { return spellings.size() >= options.limit; });
    if (spellings.empty() && options.limit > 0) rerank({}, 1);  // the digits as they stand
    std::stable_sort(spellings.begin(), spellings.end(), [](const Spelling& a, const Spelling& b) {
        if (a.value != b.value) return a.value > b.value;
        return a.text < b.text;
    });
    if (spellings.size() > options.limit) spellings.resize(options.limit);
    return spellings;
}

}  // namespace tallamor
