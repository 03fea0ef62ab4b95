#pragma once
// The words the Spellings and Choose windows spell with: English from the
// compiled word file (every kind up to the default level, as tallamor-cli
// takes it), or another language's list; offensive words kept out.

#include <filesystem>
#include <string>
#include <vector>

#include "word_lists.h"

// English first, then the other languages, as the windows offer them.
std::vector<std::string> WindowLanguageNames();

// The words of language (0 English, then OtherLanguages()), or why there are none.
tallamor::DictionaryLoad LoadWindowWords(const std::filesystem::path& englishFile, int language,
                                         tallamor::Keypad keypad);
