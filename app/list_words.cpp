#include "list_words.h"

#include "data_files.h"
#include "keypad_engine.h"
#include "vanity.h"

using namespace tallamor;

ListWords::ListWords() = default;

ListWords::~ListWords() = default;

void ListWords::SetWordFile(std::filesystem::path file) {
    wordFile_ = std::move(file);
    loaded_ = false;
    dictionary_.reset();
}

const Dictionary* ListWords::Get() {
    if (!loaded_) {
        loaded_ = true;
        // Offensive words are never marked.
        const CompiledChoice words{kDefaultLevel, WordKinds{}, false};
        DictionaryLoad load = LoadCompiledDictionary(
            wordFile_ ? *wordFile_ : FindDataFile(kCompiledWordsFile), words, Keypad::Classic);
        if (load.dictionary && !load.dictionary->empty())
            dictionary_ = std::make_unique<Dictionary>(std::move(*load.dictionary));
    }
    return dictionary_.get();
}

namespace {

// The letters a digit stands for in the list: itself for 0 and 1.
std::string_view LettersOf(char digit) {
    return LetterGroupTable[static_cast<std::size_t>(digit - '0')];
}

// The spelling of digits (the 1 and area code) that comes after `current` in
// list order (forward) or before it; with an empty current, the first or the
// last. nullopt past either end.
std::optional<std::string> StepSpelling(std::string_view digits, std::string current,
                                        bool forward) {
    if (current.empty()) {
        for (const char digit : digits)
            current.push_back(forward ? LettersOf(digit).front() : LettersOf(digit).back());
        return current;
    }
    ToLowerAscii(current);
    for (std::size_t i = digits.size(); i-- > 0;) {
        const std::string_view letters = LettersOf(digits[i]);
        const std::size_t at = letters.find(current[i]);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t next = forward ? at + 1 : at - 1;
        if (next < letters.size()) {  // at - 1 wraps past the size at 0
            current[i] = letters[next];
            return current;
        }
        current[i] = forward ? letters.front() : letters.back();
    }
    return std::nullopt;
}

}  // namespace

std::size_t ListWords::SpelledFrom(std::string_view entry) const {
    if (!listDigits_) return 0;
    // The dialog's lists are North America's: its 1 and area code stay digits.
    const std::size_t fixed = FixedDigits(*listDigits_, std::nullopt, false);
    if (fixed == 0) return 0;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '-') continue;
        if (characters++ == fixed) return i;
    }
    return 0;
}

EntryMarks ListWords::Marks(std::string_view entry) {
    EntryMarks marks;
    const Dictionary* dictionary = Get();
    if (dictionary == nullptr) return marks;
    const std::size_t from = SpelledFrom(entry);
    const EntrySplit split = SplitEntry(*dictionary, entry.substr(from), kMinWordLength);
    marks.standsOut = split.whollySpelled;
    std::string named;
    for (const SpelledWord& word : split.words) {
        const std::string_view letters = word.letters;
        if (!split.whollySpelled && letters.size() < kMinBoldAlone) continue;
        marks.bold.emplace_back(from + word.start, word.length);
        std::string upper(letters);
        ToUpperAscii(upper);
        named += (named.empty() ? "" : ", ") + upper;
    }
    if (!named.empty()) marks.description = "Words: " + named;
    return marks;
}

void ListWords::SetListNumber(std::string digits, std::ptrdiff_t dashPosition) {
    listDigits_ = std::move(digits);
    dashPosition_ = dashPosition;
}

void ListWords::Forget() {
    listDigits_.reset();
}

std::optional<std::string> ListWords::NextEntry(std::string_view after, bool forward) {
    const ListDirection direction = forward ? ListDirection::Forward : ListDirection::Backward;
    const std::string& digits = *listDigits_;
    const std::size_t fixed = FixedDigits(digits, std::nullopt, false);
    if (fixed == 0)
        return NextWhollySpelled(*dictionary_, digits, after, direction, kMinWordLength);
    if (!after.empty() && after.size() != digits.size()) return std::nullopt;
    // Entries sort by their 1 and area code first: the next spelled rest
    // with the same start, else the first (or last) one after the next start.
    const std::string_view rest = std::string_view(digits).substr(fixed);
    std::string start(after.substr(0, after.empty() ? 0 : fixed));
    if (!start.empty()) {
        if (auto found = NextWhollySpelled(*dictionary_, rest, after.substr(fixed), direction,
                                           kMinWordLength)) {
            ToLowerAscii(start);
            return start + *found;
        }
    }
    const auto next = StepSpelling(std::string_view(digits).substr(0, fixed), start, forward);
    const auto first = NextWhollySpelled(*dictionary_, rest, {}, direction, kMinWordLength);
    if (!next || !first) return std::nullopt;
    return *next + *first;
}

int ListWords::Find(const CListBox& list, int from, bool forward) {
    const Dictionary* dictionary = Get();
    if (dictionary == nullptr || !listDigits_ || (from < 0 && !forward)) return CListBox::LB_ERR;
    // The entry at from without its dash; none: from the start.
    std::string after;
    if (from >= 0) {
        after = list.GetTextView(from);
        std::erase(after, '-');
    }
    const auto found = NextEntry(after, forward);
    if (!found) return CListBox::LB_ERR;
    return list.FindStringExact(-1, FinishWord(*found, false, dashPosition_));
}
