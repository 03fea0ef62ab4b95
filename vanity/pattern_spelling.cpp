#include "pattern_spelling.h"

#include <algorithm>

#include "ascii_case.h"
#include "spelling_value.h"

namespace tallamor {

// Cells [first, first + cells) shown as they are (letters empty) or as one
// word (letters, with extra letters past the last cell).
struct PatternSpeller::Piece {
    std::size_t first;
    std::size_t cells;
    std::string letters;
    std::optional<Dictionary::WordId> word;  // when the dictionary knows it
};

namespace {

SpellingOptions Whole(SpellingOptions options) {
    options.whole = true;  // the parts around the pattern have no country or area code
    return options;
}

}  // namespace

PatternSpeller::PatternSpeller(const Dictionary& dictionary, const SpellingOptions& options)
    : dictionary_(dictionary), options_(options), segments_(dictionary, Whole(options)) {}

// The best spelling of the digits [first, last) as pieces. Before the pattern
// a 0 is spelled after them: no word can then run past them, and a word at
// their end pays for the piece that follows as it would before a run.
void PatternSpeller::AddSegment(std::string_view numberText,
                                const std::vector<std::size_t>& positions, std::size_t first,
                                std::size_t last, bool beforePattern, std::vector<Piece>& pieces) {
    if (first >= last) return;
    const std::size_t from = positions[first];
    std::string text(numberText.substr(from, positions[last - 1] + 1 - from));
    if (beforePattern) text += '0';
    const std::optional<Spelling> best = segments_.Best(text);
    std::size_t cell = first;
    const auto cellAt = [&](std::size_t textPos) {
        return static_cast<std::size_t>(
            std::lower_bound(positions.begin(), positions.end(), from + textPos) -
            positions.begin());
    };
    for (const PlacedWord& word : best ? best->words : std::vector<PlacedWord>{}) {
        const std::size_t start = cellAt(word.start);
        const std::size_t end = std::min(cellAt(word.start + word.length), last);
        for (; cell < start; ++cell) pieces.push_back({cell, 1, {}, {}});
        pieces.push_back({start, end - start, std::string(dictionary_.Word(word.word)), word.word});
        cell = end;
    }
    for (; cell < last; ++cell) pieces.push_back({cell, 1, {}, {}});
}

std::optional<PatternSpelling> PatternSpeller::Spell(std::string_view numberText,
                                                     const NumberPattern& pattern,
                                                     bool inSpellable) {
    std::vector<std::size_t> positions;  // of each digit in the text
    std::string digits;
    for (std::size_t i = 0; i < numberText.size(); ++i) {
        if (numberText[i] == '-') continue;
        positions.push_back(i);
        digits.push_back(numberText[i]);
    }
    const std::size_t n = digits.size();
    const std::size_t fixed = !options_.whole && IsNorthAmerican(digits) ? n - 7 : 0;
    const std::size_t searchFrom = inSpellable ? fixed : 0;
    const std::optional<std::size_t> found =
        pattern.Find(std::string_view(digits).substr(searchFrom));
    if (!found) return std::nullopt;
    const std::size_t at = searchFrom + *found;
    const std::size_t end = at + pattern.size();

    std::vector<Piece> pieces;
    for (std::size_t cell = 0; cell < std::min(at, fixed); ++cell)
        pieces.push_back({cell, 1, {}, {}});
    AddSegment(numberText, positions, std::min(at, fixed), at, true, pieces);
    for (std::size_t place = 0; place < pattern.size(); ++place) {
        const char letter = pattern.LetterAt(place);
        const bool joins = place > 0 && !pattern.BreakBefore(place) &&
                           pattern.LetterAt(place - 1) && letter && !pieces.empty();
        if (joins) {
            pieces.back().letters.push_back(letter);
            ++pieces.back().cells;
        } else {
            pieces.push_back({at + place, 1, letter ? std::string(1, letter) : std::string(), {}});
        }
    }
    for (std::size_t cell = end; cell < std::max(end, fixed); ++cell)
        pieces.push_back({cell, 1, {}, {}});
    AddSegment(numberText, positions, std::max(end, fixed), n, false, pieces);

    // Display and value, as the ranked search shows and values a path.
    PatternSpelling spelling;
    const auto gap = [&](std::size_t afterCell, std::size_t beforeCell) {
        const std::size_t from = afterCell == SIZE_MAX ? 0 : positions[afterCell] + 1;
        const std::size_t to = beforeCell == n ? numberText.size() : positions[beforeCell];
        return numberText.substr(from, to - from);
    };
    const Piece* previous = nullptr;
    for (Piece& piece : pieces) {
        const bool word = !piece.letters.empty();
        const bool afterWord = previous && !previous->letters.empty();
        if (!previous) {
            if (!word) spelling.text += gap(SIZE_MAX, 0);
        } else if (!word && !afterWord) {
            spelling.text += gap(piece.first - 1, piece.first);
        } else {
            spelling.text += '-';
        }
        if (word) {
            if (!piece.word) piece.word = dictionary_.Find(piece.letters);
            const std::int64_t weight = piece.word ? dictionary_.Weight(*piece.word) : kValueUnit;
            spelling.value +=
                WordValue(weight, piece.cells,
                          piece.letters.size() - std::min(piece.letters.size(), piece.cells));
            if (afterWord && previous->word && piece.word) {
                spelling.value += PairValue(dictionary_.PairCount(*previous->word, *piece.word));
            }
            spelling.words.push_back(piece.word ? std::string(dictionary_.Shown(*piece.word))
                                                : piece.letters);
            std::string upper = piece.letters;
            for (char& c : upper) c = ToUpperAscii(c);
            spelling.text += upper;
        } else {
            if (afterWord) spelling.value -= kPiecePenalty;
            spelling.text += numberText.substr(positions[piece.first], 1);
        }
        previous = &piece;
    }
    if (previous && previous->letters.empty()) spelling.text += gap(n - 1, n);
    spelling.score = SpellingScore(spelling.value, n - fixed);
    return spelling;
}

}  // namespace tallamor
