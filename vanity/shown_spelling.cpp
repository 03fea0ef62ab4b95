#include "shown_spelling.h"

#include "marked_letters.h"

namespace tallamor {

std::string ShownSpellingText(const Dictionary& dictionary, const Spelling& spelling, bool ascii) {
    const std::string& text = spelling.text;
    std::string shown;
    std::size_t at = 0;
    for (const PlacedWord& word : spelling.words) {
        std::string letters(dictionary.Word(word.word));
        for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
        const std::size_t found = text.find(letters, at);
        if (found == std::string::npos) return text;  // not as the search showed it
        const std::string_view written = dictionary.Shown(word.word);
        shown.append(text, at, found - at);
        shown += ascii ? UpperWithoutMarks(written) : UpperWithMarks(written);
        at = found + letters.size();
    }
    shown.append(text, at);
    return shown;
}

}  // namespace tallamor
