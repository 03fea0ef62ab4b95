#pragma once
// Word generation: every letter string a number text spells on the keypad.
//
// GenerateWords builds the group list (one letter group per digit), takes the
// first group off it and lets PermuteGroups recurse to the last two groups;
// the word list is filled there and each level above puts its own letters in
// front on the way back up (PrefixEach). FinishWord then upper-cases a word
// if asked and puts the entered text's last dash back.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "word_list.h"

namespace tallamor {

using GroupList = std::deque<std::string>;

struct GeneratedWords {
    WordList words;
    // Index of the text's last dash, counted over all its characters, or kNoPosition.
    std::ptrdiff_t dashPosition;
};

// True when every character of text is one of AcceptedCharacters.
bool IsNumberText(std::string_view text);

// Generates the words of a number text that passed IsNumberText. A text with
// no digit (dashes only) gives an empty word list and its dash position.
// Any other character throws std::invalid_argument.
GeneratedWords GenerateWords(std::string_view numberText);

// Fills words with every combination of first followed by the groups; groups
// is consumed from the front. Returns words.
WordList& PermuteGroups(std::string first, GroupList& groups, WordList& words);

// Replaces list by every letter of letters in front of every entry of list,
// letter-major. Returns list.
WordList& PrefixEach(std::string letters, WordList& list);

// Upper-cases word when upperCase is set (before the dash goes in), then
// inserts the dash at dashPosition unless it is kNoPosition.
std::string FinishWord(std::string_view word, bool upperCase, std::ptrdiff_t dashPosition);

}  // namespace tallamor
