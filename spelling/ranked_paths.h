#pragma once
// The ranked search behind number spellings and entry splitting.
//
// A text is a row of cells (the characters a piece can cover) with gaps
// between them (dashes, kept or dropped by the display rules), and the
// dictionary words that may cover runs of cells. A path covers every cell
// once, each by a word or by a run of cells left as they are. Paths rank by
// one of two orders, then by their display text, alphabetically:
//   Memorable: the larger value (spelling_value.h);
//   Coverage: more cells covered by words, then fewer pieces (words and
//   runs), then the larger sum of the words' weights (how common they are).
// Display: ShownSpelling in keypad letters (shown_spelling.h).
//
// The best paths come from dynamic programming from the last cell back:
// each state (a cell, and whether a word, a run or nothing came before it)
// keeps its best `limit` completions, merged from the completions of the
// states it leads to. The work grows with cells x words x limit, never with
// the number of paths.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "spelling.h"
#include "value_features.h"

namespace tallamor {

struct Cell {
    std::size_t textPos;  // where the cell's character stands in the text
    char shown;           // what a run shows of it
};

// A dictionary word over the cells [first, first + length); when it ends on
// the last cell, its last extra letters lie past it.
struct CellWord {
    std::uint32_t first;
    std::uint32_t length;
    Dictionary::WordId word;
    std::uint32_t extra = 0;
};

enum class RankBy { Memorable, Coverage };

// Whether the paths come with their text (Spelling::text), or without it for
// a caller that keeps few of them and makes the text of those
// (ShownSpelling in keypad letters gives the same).
enum class PathTexts { Built, Left };

// The best paths, best first, at most limit of them, as spellings without a
// score; Memorable: valued by their words alone, before pairs
// (spelling_value.h) by weights. words must be sorted by their first cell
// and lie within the cells; text is where textPos points.
std::vector<Spelling> BestPaths(const Dictionary& dictionary, std::string_view text,
                                const std::vector<Cell>& cells, const std::vector<CellWord>& words,
                                std::size_t limit, RankBy rankBy, const ValueWeights& weights,
                                PathTexts texts);
// The same into paths, whose spellings' room is used again (a caller that
// searches many numbers spares the allocations): the first of them, as many
// as returned, are the paths; paths never shrinks.
std::size_t BestPaths(const Dictionary& dictionary, std::string_view text,
                      const std::vector<Cell>& cells, const std::vector<CellWord>& words,
                      std::size_t limit, RankBy rankBy, const ValueWeights& weights,
                      PathTexts texts, std::vector<Spelling>& paths);

}  // namespace tallamor
