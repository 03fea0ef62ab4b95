#include "ranked_paths.h"

#include <algorithm>
#include <optional>

#include "ascii_case.h"
#include "shown_spelling.h"
#include "spelling_value.h"

namespace tallamor {

namespace {

// What came before a cell: it decides the separator and whether a run
// starts a new piece.
enum Before : std::uint8_t { kAtStart, kAfterWord, kAfterRun };
constexpr std::size_t kBeforeKinds = 3;

// The choices at a cell besides the words (which are indices into the words).
constexpr std::uint32_t kRun = UINT32_MAX;      // the cell stays as it is
constexpr std::uint32_t kEnd = UINT32_MAX - 1;  // past the last cell

// value: the sum of the words' weights for Coverage, the path's value for
// Memorable.
struct Rank {
    std::int64_t letters = 0;
    std::int64_t pieces = 0;
    std::int64_t value = 0;

    Rank operator+(const Rank& other) const {
        return {letters + other.letters, pieces + other.pieces, value + other.value};
    }
};

// Negative when a ranks before b, positive after, 0 when the numbers tie.
int CompareRanks(RankBy rankBy, const Rank& a, const Rank& b) {
    if (rankBy == RankBy::Coverage) {
        if (a.letters != b.letters) return a.letters > b.letters ? -1 : 1;
        if (a.pieces != b.pieces) return a.pieces < b.pieces ? -1 : 1;
    }
    if (a.value != b.value) return a.value > b.value ? -1 : 1;
    return 0;
}

// One of a state's best completions: its first choice, and which completion
// of the state that choice leads to comes after it.
struct Completion {
    Rank rank;
    std::uint32_t option;
    std::uint32_t next;
};

// A choice at a cell and what follows it, and the best completion of a
// choice not yet taken: what Fill merges.
struct Choice {
    std::uint32_t option;
    Rank adds;
    const std::vector<Completion>* then;
};
struct Head {
    Completion completion;
    std::size_t choice;
};

// Space a search fills, kept by each thread between searches: a thread that
// ranks many numbers allocates it once. A search of more completions than
// kKeptCompletions gives its completions back when it ends.
constexpr std::size_t kKeptCompletions = std::size_t{1} << 16;
struct SearchSpace {
    std::vector<std::uint32_t> wordsFrom;
    std::vector<bool> wordEndsAt;
    std::vector<std::int64_t> values;
    std::vector<std::vector<Completion>> best;
    std::vector<Choice> choices;
    std::vector<Head> heads;
};

// The thread's space: a search never runs inside another.
thread_local SearchSpace threadSpace;

class Search {
  public:
    Search(const Dictionary& dictionary, std::string_view text, const std::vector<Cell>& cells,
           const std::vector<CellWord>& words, std::size_t limit, RankBy rankBy,
           const ValueWeights& weights);
    ~Search() {
        // The completions of a long number or a long list are not kept: they
        // would stay with the thread.
        if (best_.size() * limit_ > kKeptCompletions) best_ = {};
    }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    std::size_t Run(PathTexts texts, std::vector<Spelling>& paths);

  private:
    class TextReader;

    std::size_t State(std::size_t cell, Before before) const {
        return cell * kBeforeKinds + before;
    }
    // Text between cell - 1 and cell; before the first and after the last cell
    // for 0 and the cell count.
    std::string_view Gap(std::size_t cell) const;
    std::string_view Separator(std::size_t cell, Before before, std::uint32_t option) const;
    // Where a choice at cell leads, and what it adds.
    std::size_t After(std::size_t cell, std::uint32_t option, Before& before) const;
    Rank Adds(Before before, std::uint32_t option) const;
    void Fill(std::size_t cell, Before before);
    // Compares the texts of two completions of one state.
    int CompareTexts(std::size_t cell, Before before, const Completion& a,
                     const Completion& b) const;

    const Dictionary& dictionary_;
    std::string_view text_;
    const std::vector<Cell>& cells_;
    const std::vector<CellWord>& words_;
    std::size_t limit_;
    RankBy rankBy_;
    // What a run is worth first or after a run [0], and after a word [1]:
    // found once, for every step of the search adds one.
    std::int64_t runValues_[2];
    // The words that start at cell c: [wordsFrom_[c], wordsFrom_[c + 1]).
    std::vector<std::uint32_t>& wordsFrom_;
    std::vector<bool>& wordEndsAt_;
    std::vector<std::int64_t>& values_;           // each word's part of Rank::value
    std::vector<std::vector<Completion>>& best_;  // by state, best first
    std::vector<Choice>& choices_;
    std::vector<Head>& heads_;
};

// The display text of a completion, a character at a time, so comparing two
// texts stops at their first difference.
class Search::TextReader {
  public:
    TextReader(const Search& search, std::size_t cell, Before before, const Completion& start)
        : search_(search) {
        Enter(cell, before, start);
    }

    // The next character, or -1 past the end.
    int Next() {
        for (;;) {
            if (pos_ < separator_.size()) return static_cast<unsigned char>(separator_[pos_++]);
            if (pos_ - separator_.size() < piece_.size()) {
                const char c = piece_[pos_++ - separator_.size()];
                return static_cast<unsigned char>(upper_ ? ToUpperAscii(c) : c);
            }
            if (done_) return -1;
            Enter(cell_, before_, search_.best_[search_.State(cell_, before_)][next_]);
        }
    }

  private:
    void Enter(std::size_t cell, Before before, const Completion& completion) {
        pos_ = 0;
        if (completion.option == kEnd) {
            separator_ = search_.Separator(cell, before, kEnd);
            piece_ = {};
            done_ = true;
            return;
        }
        separator_ = search_.Separator(cell, before, completion.option);
        upper_ = completion.option != kRun;
        piece_ = upper_ ? search_.dictionary_.Word(search_.words_[completion.option].word)
                        : std::string_view(&search_.cells_[cell].shown, 1);
        cell_ = search_.After(cell, completion.option, before_);
        next_ = completion.next;
    }

    const Search& search_;
    std::string_view separator_;
    std::string_view piece_;
    bool upper_ = false;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::size_t cell_ = 0;  // the state after the current piece
    Before before_ = kAtStart;
    std::uint32_t next_ = 0;
};

Search::Search(const Dictionary& dictionary, std::string_view text, const std::vector<Cell>& cells,
               const std::vector<CellWord>& words, std::size_t limit, RankBy rankBy,
               const ValueWeights& weights)
    : dictionary_(dictionary),
      text_(text),
      cells_(cells),
      words_(words),
      limit_(limit),
      rankBy_(rankBy),
      runValues_{rankBy == RankBy::Memorable ? RunValue(weights, false) : 0,
                 rankBy == RankBy::Memorable ? RunValue(weights, true) : 0},
      wordsFrom_(threadSpace.wordsFrom),
      wordEndsAt_(threadSpace.wordEndsAt),
      values_(threadSpace.values),
      best_(threadSpace.best),
      choices_(threadSpace.choices),
      heads_(threadSpace.heads) {
    const std::size_t n = cells_.size();
    wordsFrom_.assign(n + 2, 0);
    wordEndsAt_.assign(n + 1, false);
    values_.clear();
    values_.reserve(words_.size());
    for (const CellWord& word : words_) {
        ++wordsFrom_[word.first + 1];
        wordEndsAt_[word.first + word.length] = true;
        values_.push_back(rankBy_ == RankBy::Coverage
                              ? dictionary_.Weight(word.word)
                              : WordValue(weights, dictionary_, word.word, word.length, word.extra,
                                          word.first + word.length == n));
    }
    for (std::size_t c = 1; c < wordsFrom_.size(); ++c) wordsFrom_[c] += wordsFrom_[c - 1];
    // Emptied, not freed: each state's list keeps its room for the next search.
    best_.resize((n + 1) * kBeforeKinds);
    for (std::vector<Completion>& completions : best_) completions.clear();
}

std::string_view Search::Gap(std::size_t cell) const {
    const std::size_t from = cell == 0 ? 0 : cells_[cell - 1].textPos + 1;
    const std::size_t to = cell == cells_.size() ? text_.size() : cells_[cell].textPos;
    return text_.substr(from, to - from);
}

std::string_view Search::Separator(std::size_t cell, Before before, std::uint32_t option) const {
    static constexpr PieceKind kKinds[] = {PieceKind::None, PieceKind::Word, PieceKind::Digits};
    const PieceKind after = option == kEnd   ? PieceKind::None
                            : option == kRun ? PieceKind::Digits
                                             : PieceKind::Word;
    return Between(kKinds[before], after, [&] { return Gap(cell); });
}

std::size_t Search::After(std::size_t cell, std::uint32_t option, Before& before) const {
    if (option == kRun) {
        before = kAfterRun;
        return cell + 1;
    }
    before = kAfterWord;
    return cell + words_[option].length;
}

Rank Search::Adds(Before before, std::uint32_t option) const {
    if (option == kRun) {
        return {0, before == kAfterRun ? 0 : 1, runValues_[before == kAfterWord ? 1 : 0]};
    }
    return {words_[option].length, 1, values_[option]};
}

int Search::CompareTexts(std::size_t cell, Before before, const Completion& a,
                         const Completion& b) const {
    TextReader ra(*this, cell, before, a);
    TextReader rb(*this, cell, before, b);
    for (;;) {
        const int ca = ra.Next();
        const int cb = rb.Next();
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca < 0) return 0;
    }
}

void Search::Fill(std::size_t cell, Before before) {
    std::vector<Completion>& best = best_[State(cell, before)];
    if (cell == cells_.size()) {
        best.push_back({Rank{}, kEnd, 0});
        return;
    }
    // Every choice here, each followed by the completions of the state it
    // leads to (best first): a k-way merge takes the best `limit` of them.
    std::vector<Choice>& choices = choices_;
    choices.clear();
    std::size_t candidates = 0;
    auto addChoice = [&](std::uint32_t option) {
        Before next = kAtStart;
        const std::size_t nextCell = After(cell, option, next);
        const auto& then = best_[State(nextCell, next)];
        if (then.empty()) return;
        choices.push_back({option, Adds(before, option), &then});
        candidates += then.size();
    };
    addChoice(kRun);
    for (std::uint32_t w = wordsFrom_[cell]; w < wordsFrom_[cell + 1]; ++w) addChoice(w);
    best.reserve(std::min(limit_, candidates));
    if (choices.size() == 1) {  // digits no word begins at: nothing to merge
        const Choice& only = choices.front();
        for (std::uint32_t i = 0; i < only.then->size() && best.size() < limit_; ++i)
            best.push_back({only.adds + (*only.then)[i].rank, only.option, i});
        return;
    }

    auto candidate = [&](std::size_t choice, std::uint32_t index) {
        const Choice& c = choices[choice];
        return Completion{c.adds + (*c.then)[index].rank, c.option, index};
    };
    // The heap's top is the best head: "less" means ranking after.
    auto after = [&](const Head& a, const Head& b) {
        const int byRank = CompareRanks(rankBy_, a.completion.rank, b.completion.rank);
        if (byRank != 0) return byRank > 0;
        if (a.choice == b.choice) return a.completion.next > b.completion.next;
        return CompareTexts(cell, before, a.completion, b.completion) > 0;
    };
    std::vector<Head>& heads = heads_;
    heads.clear();
    for (std::size_t c = 0; c < choices.size(); ++c) heads.push_back({candidate(c, 0), c});
    std::make_heap(heads.begin(), heads.end(), after);
    while (!heads.empty() && best.size() < limit_) {
        std::pop_heap(heads.begin(), heads.end(), after);
        const Head head = heads.back();
        heads.pop_back();
        best.push_back(head.completion);
        const std::uint32_t next = head.completion.next + 1;
        if (next < choices[head.choice].then->size()) {
            heads.push_back({candidate(head.choice, next), head.choice});
            std::push_heap(heads.begin(), heads.end(), after);
        }
    }
}

std::size_t Search::Run(PathTexts texts, std::vector<Spelling>& paths) {
    const std::size_t n = cells_.size();
    for (std::size_t cell = n + 1; cell-- > 1;) {
        if (wordEndsAt_[cell]) Fill(cell, kAfterWord);
        Fill(cell, kAfterRun);
    }
    Fill(0, kAtStart);

    const std::vector<Completion>& firsts = best_[State(0, kAtStart)];
    if (paths.size() < firsts.size()) paths.resize(firsts.size());
    for (std::size_t p = 0; p < firsts.size(); ++p) {
        const Completion& first = firsts[p];
        Spelling& path = paths[p];
        path.words.clear();
        path.text.clear();
        path.extra = 0;
        path.score = 0;
        const bool withText = texts == PathTexts::Built;
        // Room for the text at once: each piece is appended in turn.
        if (withText) path.text.reserve(text_.size() + kMaxExtraLetters + 1);
        path.letters = static_cast<std::size_t>(first.rank.letters);
        path.pieces = static_cast<std::size_t>(first.rank.pieces);
        path.value = first.rank.value;
        // The text as TextReader reads it, a piece at a time.
        std::size_t cell = 0;
        Before before = kAtStart;
        for (Completion at = first;;) {
            if (withText) path.text += Separator(cell, before, at.option);
            if (at.option == kEnd) break;
            if (at.option == kRun) {
                if (withText) path.text += cells_[cell].shown;
            } else {
                const CellWord& w = words_[at.option];
                const std::string_view letters = dictionary_.Word(w.word);
                if (withText) {
                    for (const char c : letters) path.text += ToUpperAscii(c);
                }
                const std::size_t start = cells_[w.first].textPos;
                const std::size_t end = cells_[w.first + w.length - 1].textPos + 1;
                path.words.push_back({w.word, start, end - start, letters, w.extra});
                path.extra += w.extra;
            }
            cell = After(cell, at.option, before);
            at = best_[State(cell, before)][at.next];
        }
    }
    return firsts.size();
}

}  // namespace

std::vector<Spelling> BestPaths(const Dictionary& dictionary, std::string_view text,
                                const std::vector<Cell>& cells, const std::vector<CellWord>& words,
                                std::size_t limit, RankBy rankBy, const ValueWeights& weights,
                                PathTexts texts) {
    std::vector<Spelling> paths;
    paths.resize(BestPaths(dictionary, text, cells, words, limit, rankBy, weights, texts, paths));
    return paths;
}

std::size_t BestPaths(const Dictionary& dictionary, std::string_view text,
                      const std::vector<Cell>& cells, const std::vector<CellWord>& words,
                      std::size_t limit, RankBy rankBy, const ValueWeights& weights,
                      PathTexts texts, std::vector<Spelling>& paths) {
    if (cells.empty() || limit == 0) return 0;
    return Search(dictionary, text, cells, words, limit, rankBy, weights).Run(texts, paths);
}

}  // namespace tallamor
