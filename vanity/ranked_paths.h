#pragma once
// The ranked search behind number spellings and entry splitting.
//
// A text is a row of cells (the characters a piece can cover) with gaps
// between them (dashes, kept or dropped by the display rules), and the
// dictionary words that may cover runs of cells. A path covers every cell
// once, each by a word or by a run of cells left as they are. Paths rank:
//   1. more cells covered by words;
//   2. fewer pieces (words and runs);
//   3. the larger sum of the words' weights (how common they are);
//   4. their display text, alphabetically.
// Display: words in upper case; a run shows its cells and the gaps inside it
// as entered; exactly one dash wherever a word meets another piece; the gaps
// inside a word, and those at either end of the text next to a word, are
// dropped.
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

namespace tallamor {

struct Cell {
    std::size_t textPos;  // where the cell's character stands in the text
    char shown;           // what a run shows of it
};

// A dictionary word over the cells [first, first + length).
struct CellWord {
    std::uint32_t first;
    std::uint32_t length;
    Dictionary::WordId word;
};

struct RankedPath {
    std::vector<PlacedWord> words;  // in text order
    std::size_t letters = 0;        // cells covered by words
    std::size_t pieces = 0;
    std::string text;  // the display
};

// The best paths, best first, at most limit of them. words must be sorted by
// their first cell and lie within the cells; text is where textPos points.
std::vector<RankedPath> BestPaths(const Dictionary& dictionary, std::string_view text,
                                  const std::vector<Cell>& cells,
                                  const std::vector<CellWord>& words, std::size_t limit);

}  // namespace tallamor
