#pragma once
// The dictionary words in the result list. The letters of an entry that lie
// in words are drawn bold; an entry that words spell wholly stands out, and
// F3 and Shift+F3 find it. The words are split as tallamor-cli vanity ranks
// them, with the installed words it uses by default (scowl's words up to
// level 50, the classic keypad, ranked by the word counts).
//
// Two-letter words count only in an entry that words spell wholly (CALL-ME):
// on their own, scowl's two-letter words (ad, be, ex, ...) would mark most
// entries of any list, so elsewhere only words of three letters or more are
// drawn bold.
//
// In the list of a North American number (10 digits, or 11 that begin with
// 1), words count only in the seven characters after the 1 and the area
// code, as vanity spellings keep those as digits: 1T00-FLOWERS stands out,
// and F3 steps through every area-code spelling of each such entry.
//
// Offensive words are never marked.
// The dictionary loads once, when first needed. Without it nothing is marked
// and F3 finds nothing; no message is shown.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "entry_marks.h"
#include "listbox.h"

namespace tallamor {
class Dictionary;
}

class ListWords {
  public:
    static constexpr std::size_t kMinWordLength = 2;
    static constexpr std::size_t kMinBoldAlone = 3;

    ListWords();
    // Reads the compiled words of file instead of the installed ones;
    // forgets a dictionary already loaded.
    void SetWordFile(std::filesystem::path file);
    ~ListWords();
    ListWords(const ListWords&) = delete;
    ListWords& operator=(const ListWords&) = delete;

    // How one entry is drawn and described.
    EntryMarks Marks(std::string_view entry);

    // The number whose words the list holds (its digits, and where each entry
    // has its dash), as Words listed them; Forget when the list holds
    // anything else.
    void SetListNumber(std::string digits, std::ptrdiff_t dashPosition);
    void Forget();

    // The wholly spelled entry after (forward) or before index from in list;
    // from may be -1 (no selection: the first one). LB_ERR when there is none.
    int Find(const CListBox& list, int from, bool forward);

  private:
    const tallamor::Dictionary* Get();
    // Where the characters words may cover begin in an entry of the list: 0,
    // or past the 1 and area code of a North American number's list.
    std::size_t SpelledFrom(std::string_view entry) const;
    // The wholly spelled entry, as letters without the dash, after or before
    // `after` (empty: from the start or the end).
    std::optional<std::string> NextEntry(std::string_view after, bool forward);

    std::optional<std::filesystem::path> wordFile_;
    bool loaded_ = false;
    std::unique_ptr<tallamor::Dictionary> dictionary_;

    std::optional<std::string> listDigits_;
    std::ptrdiff_t dashPosition_ = -1;
};
