#pragma once
// The one best spelling of each of many numbers, as FindSpellings with a
// limit of 1 gives it, for ranking long lists of numbers.
//
// FindSpellings ranks a pool of paths by their words, then adds what the
// whole path is worth besides (pairs of words said together, digits kept
// that read well: WholePathValue), keeps out excluded words across joins and
// builds every spelling. For the first place only the paths that can still
// win need the pairs looked up, and only the winner is built. When only
// spellings from some score on are wanted (the best N of a long list), the
// most any path can be worth, with every two words side by side counted as
// the commonest pair and the most kept digits can add, turns most numbers
// away without the pool.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "ranked_paths.h"
#include "spelling_parts.h"
#include "spellings.h"

namespace tallamor {

// One a thread: it keeps its scratch space. The dictionary must outlive it.
class BestSpellings {
  public:
    BestSpellings(const Dictionary& dictionary, const SpellingOptions& options);

    // The first of FindSpellings(dictionary, number, options) with
    // options.limit = 1, or nullopt when that has none or its score is below
    // minScore. Throws std::invalid_argument as FindSpellings does.
    std::optional<Spelling> Best(NumberToSpell number, int minScore = 0);

  private:
    // The most any path from cell fixed on can be worth, pairs included.
    std::int64_t MostValue(std::size_t fixed) const;

    const Dictionary& dictionary_;
    SpellingOptions options_;
    // Scratch space of one search, kept to spare allocations.
    std::vector<CellWord> words_;
    NumberCells number_;           // the number searched; its room kept for the next
    std::vector<Spelling> paths_;  // a pool's paths
    mutable std::vector<std::int64_t> fromCell_;
    mutable std::vector<std::int64_t> fromWord_;
};

}  // namespace tallamor
