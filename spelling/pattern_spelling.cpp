#include "pattern_spelling.h"

#include <algorithm>

#include "shown_spelling.h"
#include "spelling_parts.h"
#include "spelling_value.h"

namespace tallamor {

// Cells [first, first + cells) shown as they are (letters empty) or as one
// word (letters, with extra letters past the last cell).
struct PatternSpeller::Piece {
    std::size_t first;
    std::size_t cells;
    std::string_view letters;
    std::optional<Dictionary::WordId> word;  // when the dictionary knows it
    bool ofPattern = false;
};

namespace {

// The spellings of each part around the pattern weighed with it in place.
constexpr std::size_t kPartSpellings = 8;

// Whether a spelling shows the pattern standing from cell at: its digits and
// wildcards as digits, its letters as words of their own, split where the
// pattern splits them.
bool ShowsPattern(const Spelling& spelling, const std::vector<Cell>& cells, std::size_t at,
                  const NumberPattern& pattern) {
    // The word over each cell, or none.
    std::vector<std::size_t> wordAt(cells.size(), SIZE_MAX);
    for (std::size_t w = 0, c = 0; w < spelling.words.size(); ++w) {
        const SpelledWord& word = spelling.words[w];
        for (; c < cells.size() && cells[c].textPos < word.start + word.length; ++c) {
            if (cells[c].textPos >= word.start) wordAt[c] = w;
        }
    }
    for (std::size_t place = 0; place < pattern.size();) {
        if (pattern.LetterAt(place) == '\0') {
            if (wordAt[at + place++] != SIZE_MAX) return false;
            continue;
        }
        std::size_t end = place + 1;
        while (end < pattern.size() && pattern.LetterAt(end) != '\0' && !pattern.BreakBefore(end))
            ++end;
        const std::size_t w = wordAt[at + place];
        const bool startsHere = at + place == 0 || wordAt[at + place - 1] != w;
        const bool endsHere = at + end == cells.size() || wordAt[at + end] != w;
        if (w == SIZE_MAX || !startsHere || !endsHere ||
            spelling.words[w].letters != pattern.Letters(place, end - place))
            return false;
        place = end;
    }
    return true;
}

SpellingOptions Parts(SpellingOptions options) {
    options.whole = true;  // the parts around the pattern: words may cover every digit
    options.limit = kPartSpellings;
    return options;
}

}  // namespace

PatternSpeller::PatternSpeller(const Dictionary& dictionary, const SpellingOptions& options)
    : dictionary_(dictionary),
      options_(options),
      segments_(Parts(options)),
      best_(dictionary, options) {}

// The best few spellings of the digits [first, last), each as pieces (one
// candidate of no pieces when there are no digits). Before the pattern a 0
// is spelled after them, so that no word runs past them.
std::vector<std::vector<PatternSpeller::Piece>> PatternSpeller::Segment(
    std::string_view numberText, const std::vector<Cell>& cells, std::size_t first,
    std::size_t last, bool beforePattern) const {
    if (first >= last) return {{}};
    const std::size_t from = cells[first].textPos;
    std::string text(numberText.substr(from, cells[last - 1].textPos + 1 - from));
    if (beforePattern) text += '0';
    const auto cellAt = [&](std::size_t textPos) {
        const auto at =
            std::lower_bound(cells.begin(), cells.end(), from + textPos,
                             [](const Cell& cell, std::size_t pos) { return cell.textPos < pos; });
        return static_cast<std::size_t>(at - cells.begin());
    };
    std::vector<std::vector<Piece>> candidates;
    // Read as a number that keeps no digits: a part is no number of its own,
    // so neither North America's area code nor a local exchange applies.
    for (const Spelling& spelling : FindSpellings(dictionary_, NumberToSpell(text, 0), segments_)) {
        std::vector<Piece>& pieces = candidates.emplace_back();
        std::size_t cell = first;
        for (const SpelledWord& word : spelling.words) {
            const std::size_t start = cellAt(word.start);
            const std::size_t end = std::min(cellAt(word.start + word.length), last);
            for (; cell < start; ++cell) pieces.push_back({cell, 1, {}, {}});
            pieces.push_back({start, end - start, word.letters, word.id});
            cell = end;
        }
        for (; cell < last; ++cell) pieces.push_back({cell, 1, {}, {}});
    }
    // The digits as they stand, last: what the pattern's words never join
    // into a word kept out.
    std::vector<Piece>& digits = candidates.emplace_back();
    for (std::size_t cell = first; cell < last; ++cell) digits.push_back({cell, 1, {}, {}});
    return candidates;
}

std::optional<Spelling> PatternSpeller::Spell(NumberToSpell number, const NumberPattern& pattern,
                                              bool inSpellable) {
    const std::string_view numberText = number.text;
    const NumberCells read = CellsOf(numberText);
    const std::vector<Cell>& cells = read.cells;
    const std::string& digits = read.digits;
    const std::size_t n = digits.size();
    const std::size_t fixed = FixedDigits(digits, number.kept, options_.whole);
    const std::size_t searchFrom = inSpellable ? fixed : 0;
    const std::optional<std::size_t> found =
        pattern.Find(std::string_view(digits).substr(searchFrom));
    if (!found) return std::nullopt;
    const std::size_t at = searchFrom + *found;
    const std::size_t end = at + pattern.size();
    if (std::optional<Spelling> best = best_.Best(number); ShowsPattern(*best, cells, at, pattern))
        return best;

    // The pieces before the pattern's, its own, and those after it: the
    // digits words may not cover stay digits.
    std::vector<Piece> before;
    for (std::size_t cell = 0; cell < std::min(at, fixed); ++cell)
        before.push_back({cell, 1, {}, {}});
    std::vector<Piece> own;
    for (std::size_t place = 0; place < pattern.size(); ++place) {
        const char letter = pattern.LetterAt(place);
        const bool joins = place > 0 && !pattern.BreakBefore(place) &&
                           pattern.LetterAt(place - 1) != '\0' && letter != '\0';
        if (joins) {
            Piece& word = own.back();
            word.letters = pattern.Letters(word.first - at, ++word.cells);
        } else {
            own.push_back(
                {at + place, 1, letter ? pattern.Letters(place, 1) : std::string_view(), {}, true});
        }
    }
    for (Piece& piece : own) {
        if (!piece.letters.empty()) piece.word = dictionary_.Find(piece.letters);
    }
    std::vector<Piece> after;
    for (std::size_t cell = end; cell < std::max(end, fixed); ++cell)
        after.push_back({cell, 1, {}, {}});
    const auto heads = Segment(numberText, cells, std::min(at, fixed), at, true);
    const auto tails = Segment(numberText, cells, std::max(end, fixed), n, false);

    // What comes next to the pattern changes what the parts around it are
    // worth (a pair across the join, a run after a word): each part is
    // chosen among its best few with the pattern in place.
    const PathNumber pathNumber(numberText, fixed, IsLocalNumber(digits, number.kept));
    const auto compose = [&](const std::vector<Piece>& head, const std::vector<Piece>& tail) {
        std::vector<Piece> pieces = before;
        pieces.insert(pieces.end(), head.begin(), head.end());
        pieces.insert(pieces.end(), own.begin(), own.end());
        pieces.insert(pieces.end(), after.begin(), after.end());
        pieces.insert(pieces.end(), tail.begin(), tail.end());
        return Valued(pathNumber, cells, pieces);
    };
    const auto better = [](const std::optional<Spelling>& a, const std::optional<Spelling>& b) {
        if (!a || !b) return a.has_value();
        return a->value != b->value ? a->value > b->value : a->text < b->text;
    };
    std::size_t head = 0;
    std::optional<Spelling> best = compose(heads[0], tails[0]);
    for (std::size_t h = 1; h < heads.size(); ++h) {
        std::optional<Spelling> spelling = compose(heads[h], tails[0]);
        if (better(spelling, best)) {
            best = std::move(spelling);
            head = h;
        }
    }
    for (std::size_t t = 1; t < tails.size(); ++t) {
        std::optional<Spelling> spelling = compose(heads[head], tails[t]);
        if (better(spelling, best)) best = std::move(spelling);
    }
    // Every choice beside the pattern joined with it into a word kept out:
    // the digits around it, which nothing joins.
    if (!best) best = compose(heads.back(), tails.back());
    return best;
}

// The pieces as a spelling, valued as the ranked search values a path and
// its pairs; nullopt when words side by side show a word kept out across a
// join (SH-IT) or a one-letter word stands alone, as the search keeps such
// paths out, unless they are the pattern's own.
std::optional<Spelling> PatternSpeller::Valued(const PathNumber& number,
                                               const std::vector<Cell>& cells,
                                               const std::vector<Piece>& pieces) const {
    const std::string_view numberText = number.text;
    Spelling spelling;
    AskedWords asked;
    const Piece* previous = nullptr;
    for (const Piece& piece : pieces) {
        const bool afterWord = previous && !previous->letters.empty();
        if (piece.letters.empty()) {
            if (!previous || afterWord) ++spelling.pieces;  // a run begins
            spelling.value += RunValue(options_.weights, afterWord);
            previous = &piece;
            continue;
        }
        const std::size_t extra =
            piece.letters.size() - std::min(piece.letters.size(), piece.cells);
        const bool ends = piece.first + piece.cells == cells.size();
        spelling.value +=
            piece.word
                ? WordValue(options_.weights, dictionary_, *piece.word, piece.cells, extra, ends)
                : WordValue(options_.weights,
                            {kValueUnit, WordKind::Word, piece.cells, extra, ends});
        if (piece.ofPattern) {
            if (asked.first == asked.last) asked.first = spelling.words.size();
            asked.last = spelling.words.size() + 1;
        }
        const std::size_t start = cells[piece.first].textPos;
        const std::size_t end = cells[piece.first + piece.cells - 1].textPos + 1;
        spelling.words.push_back({piece.word, start, end - start, piece.letters, extra});
        spelling.letters += piece.cells;
        spelling.extra += extra;
        ++spelling.pieces;
        previous = &piece;
    }
    const std::optional<std::int64_t> joined =
        WholePathValue(options_.weights, dictionary_, number, spelling.words,
                       OneLetterPhrases(options_.minLength), asked);
    if (!joined) return std::nullopt;
    spelling.text = ShownSpelling(dictionary_, numberText, spelling, LetterForm::Keypad);
    return Finished(options_.weights, std::move(spelling), *joined, cells.size() - number.fixed);
}

}  // namespace tallamor
