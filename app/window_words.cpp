#include "window_words.h"

#include "language_words.h"

using namespace tallamor;

std::vector<std::string> WindowLanguageNames() {
    std::vector<std::string> names = {"English"};
    for (const Language* language : OtherLanguages()) names.emplace_back(language->name);
    return names;
}

DictionaryLoad LoadWindowWords(const std::filesystem::path& englishFile, int language,
                               Keypad keypad) {
    if (language == 0) {
        return LoadCompiledDictionary(
            englishFile, CompiledChoice{kDefaultLevel, WordKinds::All(), false}, keypad);
    }
    const auto others = OtherLanguages();
    return LoadLanguageWords(*others.at(static_cast<std::size_t>(language - 1)), keypad, {}, {},
                             false);
}
