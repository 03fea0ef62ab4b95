#include "word_generator.h"

#include <stdexcept>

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

WordList& PermuteGroups(std::string first, GroupList& groups, WordList& words) {
    if (groups.empty()) {
        for (char a : first) words.push_back(std::string_view(&a, 1));
        return words;
    }
    if (groups.size() == 1) {
        const std::string& second = groups.front();
        words.reserve(first.size() * second.size(), 2);
        for (char a : first) {
            for (char b : second) {
                const char pair[2] = {a, b};
                words.push_back(std::string_view(pair, 2));
            }
        }
        return words;
    }
    std::string second = groups.front();
    groups.pop_front();
    PermuteGroups(std::move(second), groups, words);
    PrefixEach(std::move(first), words);
    return words;
}

WordList& PrefixEach(std::string letters, WordList& list) {
    WordList temporary;
    temporary.reserve(letters.size() * list.size(), list.width() + 1);
    for (char a : letters) {
        for (std::string_view entry : list) temporary.push_back(a, entry);
    }
    list.clear();
    // Taking over the temporary's storage appends its entries without a
    // second copy: the peak stays at the old list plus the new one.
    list.append(std::move(temporary));
    return list;
}

std::string FinishWord(std::string_view word, bool upperCase, std::ptrdiff_t dashPosition) {
    std::string finished(word);
    if (upperCase) ToUpperAscii(finished);
    if (dashPosition != kNoPosition) finished = InsertDash(finished, dashPosition);
    return finished;
}

}  // namespace tallamor
