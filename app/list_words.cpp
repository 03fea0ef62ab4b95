#include "list_words.h"

#include "data_files.h"
#include "keypad_engine.h"
#include "vanity.h"

using namespace tallamor;

ListWords::ListWords() = default;

ListWords::~ListWords() = default;

void ListWords::SetScowlFolder(std::filesystem::path folder) {
    scowlFolder_ = std::move(folder);
    loaded_ = false;
    dictionary_.reset();
}

const Dictionary* ListWords::Get() {
    if (!loaded_) {
        loaded_ = true;
        // Offensive words are never marked.
        DictionaryLoad load;
        if (scowlFolder_) {
            WordAdditions additions;
            additions.excludedFile = FindDataFile(kOffensiveWordsFile);
            load = LoadScowlDictionary(*scowlFolder_, kDefaultLevel, FindDataFile(kWordCountsFile),
                                       Keypad::Classic, {}, {}, additions);
        } else {
            const CompiledChoice words{kDefaultLevel, WordKinds{}, false};
            load = LoadCompiledDictionary(FindDataFile(kCompiledWordsFile), words, Keypad::Classic);
        }
        if (load.dictionary && !load.dictionary->empty())
            dictionary_ = std::make_unique<Dictionary>(std::move(*load.dictionary));
    }
    return dictionary_.get();
}

EntryMarks ListWords::Marks(std::string_view entry) {
    EntryMarks marks;
    const Dictionary* dictionary = Get();
    if (dictionary == nullptr) return marks;
    const EntrySplit split = SplitEntry(*dictionary, entry, kMinWordLength);
    marks.standsOut = split.whollySpelled;
    std::string named;
    for (const PlacedWord& word : split.words) {
        const std::string_view letters = dictionary->Word(word.word);
        if (!split.whollySpelled && letters.size() < kMinBoldAlone) continue;
        marks.bold.emplace_back(word.start, word.length);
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

int ListWords::Find(const CListBox& list, int from, bool forward) {
    const Dictionary* dictionary = Get();
    if (dictionary == nullptr || !listDigits_ || (from < 0 && !forward)) return CListBox::LB_ERR;
    // The entry at from without its dash; none: from the start.
    std::string after;
    if (from >= 0) {
        after = list.GetTextView(from);
        std::erase(after, '-');
    }
    const auto found = NextWhollySpelled(*dictionary, *listDigits_, after,
                                         forward ? ListDirection::Forward : ListDirection::Backward,
                                         kMinWordLength);
    if (!found) return CListBox::LB_ERR;
    return list.FindStringExact(-1, FinishWord(*found, false, dashPosition_));
}
