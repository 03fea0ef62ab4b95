#pragma once
// A number's spelling with a pattern shown where it stands (1-800-FLOWERS for
// FLOWERS in 1-800-356-9377), the rest of the number spelled as well as it
// can be: what finding numbers by a word prints.
//
// The pattern's letters show as words (split where the pattern had a dash or
// a space: CALL-ME), its digits and wildcards as the number's digits. The
// digits before and after it are spelled each on their own (a few of their
// best spellings, the one that goes best with the pattern taken), unless the
// number's best spelling shows the pattern so already; and the
// whole is valued as spellings are (spelling_value.h, WholePathValue), so
// its score compares with the scores of other numbers; only the pattern's own
// words are shown as asked, whatever they join into. The part before the
// pattern never runs past it (no extra letters there); a word of the pattern
// the dictionary does not know counts as one of the commonest words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "best_spelling.h"
#include "dictionary.h"
#include "number_pattern.h"
#include "ranked_paths.h"
#include "spelling.h"
#include "spelling_parts.h"
#include "spellings.h"

namespace tallamor {

// One a thread, as BestSpellings. The dictionary must outlive it.
class PatternSpeller {
  public:
    PatternSpeller(const Dictionary& dictionary, const SpellingOptions& options);

    // The spelling of numberText (one CheckNumberText accepts) with pattern
    // where it first stands; nullopt when it stands nowhere. Its words view
    // the dictionary's letters and the pattern's. inSpellable: the
    // pattern must stand where words may (past a North American number's
    // country and area code, or the digits kept, unless options.whole).
    std::optional<Spelling> Spell(NumberToSpell number, const NumberPattern& pattern,
                                  bool inSpellable);
    // The spelling's words view the pattern's letters: no temporary pattern.
    std::optional<Spelling> Spell(NumberToSpell number, NumberPattern&& pattern,
                                  bool inSpellable) = delete;

  private:
    struct Piece;
    std::vector<std::vector<Piece>> Segment(std::string_view numberText,
                                            const std::vector<Cell>& cells, std::size_t first,
                                            std::size_t last, bool beforePattern) const;
    std::optional<Spelling> Valued(const PathNumber& number, const std::vector<Cell>& cells,
                                   const std::vector<Piece>& pieces) const;

    const Dictionary& dictionary_;
    SpellingOptions options_;
    SpellingOptions segments_;  // the parts around the pattern: a few each, spelled whole
    BestSpellings best_;        // the number's best spelling, taken when it shows the pattern
};

}  // namespace tallamor
