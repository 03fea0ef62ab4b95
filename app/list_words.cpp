#include "list_words.h"

#include <algorithm>

#include "data_files.h"
#include "keypad_engine.h"
#include "vanity.h"

using namespace tallamor;

namespace {

// More wholly spelled entries than this are not looked up one by one.
constexpr std::size_t kMaxWhollySpelled = 1'000'000;

}  // namespace

ListWords::ListWords() : scowlFolder_(kScowlFolder) {}

ListWords::~ListWords() = default;

void ListWords::SetScowlFolder(std::filesystem::path folder) {
    scowlFolder_ = std::move(folder);
    loaded_ = false;
    dictionary_.reset();
    listKey_.clear();
    indices_.clear();
}

const Dictionary* ListWords::Get() {
    if (!loaded_) {
        loaded_ = true;
        DictionaryLoad load = LoadScowlDictionary(scowlFolder_, kDefaultLevel,
                                                  FindDataFile(kWordCountsFile), Keypad::Classic);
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
    for (const EntryWord& word : split.words) {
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

const std::vector<int>& ListWords::WhollySpelledIn(const CListBox& list) {
    const int count = list.GetCount();
    std::string key = std::to_string(count);
    if (count > 0) {
        key += '\n';
        key += list.GetTextView(0);
        key += '\n';
        key += list.GetTextView(count - 1);
    }
    if (key == listKey_) return indices_;
    listKey_ = std::move(key);
    indices_.clear();
    const Dictionary* dictionary = Get();
    if (dictionary == nullptr || count == 0) return indices_;

    // Every entry of a Words list dials the same number, with the dash where
    // the first entry has it: the wholly spelled ones are found from that
    // number and looked up in the sorted list, not read out of millions.
    const std::string first(list.GetTextView(0));
    const std::string number = FindNumber(first);
    if (CheckNumberText(number) != NumberTextVerdict::Ok) return indices_;
    const std::size_t dash = first.rfind('-');
    const std::ptrdiff_t dashPosition =
        dash == std::string::npos ? kNoPosition : static_cast<std::ptrdiff_t>(dash);
    const WhollySpelled found =
        WhollySpelledEntries(*dictionary, number, kMinWordLength, kMaxWhollySpelled);
    if (found.complete) {
        for (std::string_view letters : found.entries) {
            const int index = list.FindStringExact(-1, FinishWord(letters, false, dashPosition));
            if (index != CListBox::LB_ERR) indices_.push_back(index);
        }
    } else {
        // Too many to look up: read the entries themselves.
        for (int i = 0; i < count; ++i) {
            if (SplitEntry(*dictionary, list.GetTextView(i), kMinWordLength).whollySpelled)
                indices_.push_back(i);
        }
    }
    std::sort(indices_.begin(), indices_.end());
    return indices_;
}

int ListWords::Find(const CListBox& list, int from, bool forward) {
    const std::vector<int>& found = WhollySpelledIn(list);
    if (forward) {
        const auto next = std::upper_bound(found.begin(), found.end(), from);
        return next == found.end() ? CListBox::LB_ERR : *next;
    }
    if (from < 0) return CListBox::LB_ERR;
    const auto next = std::lower_bound(found.begin(), found.end(), from);
    return next == found.begin() ? CListBox::LB_ERR : *std::prev(next);
}
