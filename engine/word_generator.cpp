#include "word_generator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "ascii_case.h"
#include "keypad_tables.h"

namespace tallamor {

bool IsNumberText(std::string_view text) {
    return text.find_first_not_of(AcceptedCharacters) == std::string_view::npos;
}

GeneratedWords GenerateWords(std::string_view numberText) {
    GeneratedWords result{WordList{}, kNoPosition};
    GroupList groups;
    for (std::size_t i = 0; i < numberText.size(); ++i) {
        const char c = numberText[i];
        if (c == '-') {
            result.dashPosition = static_cast<std::ptrdiff_t>(i);
        } else if (c >= '0' && c <= '9') {
            groups.emplace_back(LetterGroupTable[static_cast<std::size_t>(c - '0')]);
        } else {
            throw std::invalid_argument(
                "GenerateWords: the text holds a character that is no digit or dash");
        }
    }
    if (groups.empty()) return result;  // dashes only: nothing to combine

    std::string first = std::move(groups.front());
    groups.pop_front();
    PermuteGroups(std::move(first), groups, result.words);
    return result;
}

namespace {

// The most a result may take to be reserved at once; a larger one grows
// level by level and fails as it would.
constexpr std::size_t kMaxWordBytes = std::numeric_limits<std::ptrdiff_t>::max() / 2;

// The two cases that fill the list: no group or one group after first.
void FillLastGroups(const std::string& first, const GroupList& groups, WordList& words) {
    if (groups.empty()) {
        for (char a : first) words.push_back(std::string_view(&a, 1));
        return;
    }
    const std::string& second = groups.front();
    words.reserve(first.size() * second.size(), 2);
    for (char a : first) {
        for (char b : second) {
            const char pair[2] = {a, b};
            words.push_back(std::string_view(pair, 2));
        }
    }
}

}  // namespace

WordList& PermuteGroups(std::string first, GroupList& groups, WordList& words) {
    // Each level would recurse on the next group and put its own letters in
    // front on the way back up. The levels' letters wait here instead of on
    // the call stack, so the depth stays fixed however long the number is.
    std::vector<std::string> waiting;
    // Room for the whole result at once, when it can be had: every level
    // then grows in place, and no list is copied.
    std::size_t count = first.size();
    bool countable = true;
    for (const std::string& group : groups) {
        if (!group.empty() && count > kMaxWordBytes / (groups.size() + 1) / group.size()) {
            countable = false;
            break;
        }
        count *= group.size();
    }
    if (countable && words.empty()) words.reserve(count, groups.size() + 1);
    while (groups.size() >= 2) {
        waiting.push_back(std::move(first));
        first = std::move(groups.front());
        groups.pop_front();
    }
    FillLastGroups(first, groups, words);
    // Back up, innermost level first. A run of one-character groups (0 and 1)
    // puts the same characters in front of every word: one pass does the run
    // instead of a copy of the whole list per digit.
    for (auto level = waiting.rbegin(); level != waiting.rend();) {
        if (level->size() != 1) {
            PrefixEach(std::move(*level), words);
            ++level;
            continue;
        }
        std::string run;
        for (; level != waiting.rend() && level->size() == 1; ++level) run += *level;
        std::reverse(run.begin(), run.end());
        words.prepend_to_each(run);
    }
    return words;
}

WordList& PrefixEach(std::string letters, WordList& list) {
    list.prefix_each(letters);
    return list;
}

std::string FinishWord(std::string_view word, bool upperCase, std::ptrdiff_t dashPosition) {
    std::string finished(word);
    if (upperCase) ToUpperAscii(finished);
    if (dashPosition != kNoPosition) finished = InsertDash(finished, dashPosition);
    return finished;
}

}  // namespace tallamor
