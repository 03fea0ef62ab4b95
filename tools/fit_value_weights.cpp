// Fits the weights of a spelling's features (value_features.h) to real
// advertised numbers, pairwise: each number's advertised spelling against
// the other candidates of that number, by logistic regression.
//
// bench/vanity-eval/fit-weights runs it. Standard input holds one number a
// line, tab-separated: 1 if the row is held out (never fitted on, reported
// apart) else 0, the number as tallamor-cli vanity takes it, its keypad
// (classic or modern), the advertised spelling's letters and digits, and
// the row's kind (which the fit does not use, but reports its figures by). The candidates are the
// spellings the hand-set weights rank first (kHandSetWeights), so a fit does not depend on the
// weights it replaces and is reproducible. Prints the figures before and after, by k-fold
// cross-validation over the rows not held out and on the held-out rows; with --write, writes the
// fitted weights as a header.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "country_numbers.h"
#include "data_files.h"
#include "dictionary.h"
#include "shown_spelling.h"
#include "spelling_parts.h"
#include "spelling_value.h"
#include "spellings.h"
#include "word_lists.h"

using namespace tallamor;

namespace {

// The candidates of a number the fit sees: more than evaluate reads, so
// that the weights learn from the spellings just past its list too.
constexpr std::size_t kCandidates = 100;
constexpr std::size_t kFolds = 5;
// L2 strength on the standardised features: enough to keep features that
// never tell two candidates apart at 0. Chosen by the cross-validated
// figures (1 and 0.01 did no better).
constexpr double kRidge = 0.1;

// The features whose sign is a rule of the value, not a finding: a cost
// stays a cost and a bonus a bonus (the search's bounds rely on it too).
struct SignRule {
    ValueFeature feature;
    int sign;
};
constexpr SignRule kSignRules[] = {
    {ValueFeature::Commonness, +1},   {ValueFeature::Pieces, -1},
    {ValueFeature::ExtraLetters, -1}, {ValueFeature::Pairs, +1},
    {ValueFeature::KeptExchange, +1}, {ValueFeature::MemorableGroups, +1},
    {ValueFeature::WeakestWord, -1},  {ValueFeature::LocalExchange, -1},
};

using Vector = std::array<double, kValueFeatures>;

struct Candidate {
    Vector parts;
    std::string text;  // keypad letters: the tie-break
    bool advertised = false;
};

struct Row {
    bool heldOut = false;
    std::string kind;                   // for the figures by kind
    std::vector<Candidate> candidates;  // in the hand-set order
};

std::string Normal(std::string_view spelling) {
    std::string normal;
    for (const char c : spelling) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u)) normal += static_cast<char>(std::toupper(u));
    }
    return normal;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

const Dictionary& WordsOf(Keypad keypad) {
    static std::map<Keypad, Dictionary> loaded;
    auto found = loaded.find(keypad);
    if (found != loaded.end()) return found->second;
    DictionaryLoad load = LoadCompiledDictionary(FindDataFile(kCompiledWordsFile), {}, keypad);
    if (!load.dictionary) throw std::runtime_error(load.error);
    return loaded.emplace(keypad, std::move(*load.dictionary)).first->second;
}

std::optional<Row> ReadRow(const std::string& line) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() != 5) throw std::runtime_error("expected 5 fields: " + line);
    const auto read = ReadCountryNumber(f[1], "US");
    if (const auto* error = std::get_if<CountryNumberError>(&read)) {
        std::cerr << f[1] << ": " << error->message << '\n';
        return std::nullopt;
    }
    const CountryNumber& number = std::get<CountryNumber>(read);
    const Dictionary& dictionary = WordsOf(f[2] == "modern" ? Keypad::Modern : Keypad::Classic);
    SpellingOptions options;
    options.limit = kCandidates;
    options.weights = kHandSetWeights;
    std::string digits = number.text;
    std::erase(digits, '-');
    const PathNumber pathNumber(number.text, FixedDigits(digits, number.kept, options.whole),
                                IsLocalNumber(digits, number.kept));
    Row row;
    row.heldOut = f[0] == "1";
    row.kind = f[4];
    for (const Spelling& spelling : FindSpellings(dictionary, number.ToSpell(), options)) {
        const std::string shown = ShownNumberText(
            number, ShownSpelling(dictionary, number.text, spelling, LetterForm::Marked));
        Vector parts{};
        const ValueParts p = SpellingParts(dictionary, pathNumber, spelling);
        std::copy(p.of.begin(), p.of.end(), parts.begin());
        row.candidates.push_back({parts, spelling.text, Normal(shown) == f[3]});
    }
    return row;
}

double Dot(const Vector& w, const Vector& p) {
    double sum = 0;
    for (std::size_t i = 0; i < kValueFeatures; ++i) sum += w[i] * p[i];
    return sum;
}

// Where the advertised spelling ranks among the candidates by weights (1
// first), or 0 when it is not among them.
std::size_t RankOfAdvertised(const Row& row, const Vector& weights) {
    const auto advertised = std::find_if(row.candidates.begin(), row.candidates.end(),
                                         [](const Candidate& c) { return c.advertised; });
    if (advertised == row.candidates.end()) return 0;
    const std::int64_t value = Millionths(Dot(weights, advertised->parts));
    std::size_t rank = 1;
    for (const Candidate& c : row.candidates) {
        const std::int64_t v = Millionths(Dot(weights, c.parts));
        if (v > value || (v == value && c.text < advertised->text)) ++rank;
    }
    return rank;
}

// Solves a x = b by Gaussian elimination with partial pivoting.
Vector Solve(std::array<Vector, kValueFeatures> a, Vector b) {
    const std::size_t n = kValueFeatures;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = a[r][col] / a[col][col];
            for (std::size_t c = col; c < n; ++c) a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    Vector x{};
    for (std::size_t r = n; r-- > 0;) {
        double sum = b[r];
        for (std::size_t c = r + 1; c < n; ++c) sum -= a[r][c] * x[c];
        x[r] = sum / a[r][r];
    }
    return x;
}

// The pairwise logistic fit over rows whose advertised spelling is a
// candidate: minimises the mean over rows of each row's mean log loss of
// "advertised above the other", plus the ridge, by Newton's method on
// standardised features. Features in dropped stay at 0.
Vector FitOnce(const std::vector<const Row*>& rows,
               const std::array<bool, kValueFeatures>& dropped) {
    struct Pair {
        Vector difference;
        double weight;  // 1 / the row's other candidates
    };
    std::vector<Pair> pairs;
    for (const Row* row : rows) {
        const auto adv = std::find_if(row->candidates.begin(), row->candidates.end(),
                                      [](const Candidate& c) { return c.advertised; });
        if (adv == row->candidates.end() || row->candidates.size() < 2) continue;
        const double weight = 1.0 / double(row->candidates.size() - 1);
        for (const Candidate& c : row->candidates) {
            if (&c == &*adv) continue;
            Pair pair{{}, weight};
            for (std::size_t i = 0; i < kValueFeatures; ++i)
                pair.difference[i] = dropped[i] ? 0 : adv->parts[i] - c.parts[i];
            pairs.push_back(pair);
        }
    }
    if (pairs.empty()) throw std::runtime_error("no row to fit on");
    // Standardised by each feature's spread over the pairs.
    Vector scale{};
    for (std::size_t i = 0; i < kValueFeatures; ++i) {
        double squares = 0;
        for (const Pair& p : pairs) squares += p.difference[i] * p.difference[i];
        scale[i] = std::sqrt(squares / double(pairs.size()));
        if (scale[i] == 0) scale[i] = 1;
        for (Pair& p : pairs) p.difference[i] /= scale[i];
    }
    Vector w{};
    for (int step = 0; step < 50; ++step) {
        Vector gradient{};
        std::array<Vector, kValueFeatures> hessian{};
        for (std::size_t i = 0; i < kValueFeatures; ++i) {
            gradient[i] = kRidge * w[i];
            hessian[i][i] = kRidge;
        }
        for (const Pair& p : pairs) {
            double margin = 0;
            for (std::size_t i = 0; i < kValueFeatures; ++i) margin += w[i] * p.difference[i];
            const double wrong = 1.0 / (1.0 + std::exp(margin));  // chance of the wrong order
            for (std::size_t i = 0; i < kValueFeatures; ++i) {
                gradient[i] -= p.weight * wrong * p.difference[i];
                for (std::size_t j = 0; j < kValueFeatures; ++j)
                    hessian[i][j] +=
                        p.weight * wrong * (1 - wrong) * p.difference[i] * p.difference[j];
            }
        }
        const Vector move = Solve(hessian, gradient);
        double size = 0;
        for (std::size_t i = 0; i < kValueFeatures; ++i) {
            w[i] -= move[i];
            size += move[i] * move[i];
        }
        if (size < 1e-18) break;
    }
    for (std::size_t i = 0; i < kValueFeatures; ++i) w[i] /= scale[i];
    return w;
}

// How well weights rank the rows: each advertised spelling first counts 1,
// in the first ten a half more.
double Hits(const std::vector<const Row*>& rows, const Vector& weights) {
    double hits = 0;
    for (const Row* row : rows) {
        const std::size_t rank = RankOfAdvertised(*row, weights);
        hits += (rank == 1 ? 1.0 : 0.0) + (rank >= 1 && rank <= 10 ? 0.5 : 0.0);
    }
    return hits;
}

bool KeepsItsSign(std::size_t feature, double weight) {
    for (const SignRule& rule : kSignRules) {
        if (static_cast<std::size_t>(rule.feature) == feature && weight * rule.sign < 0)
            return false;
    }
    return true;
}

// The features whose part is the same for every candidate of every row:
// the rows cannot tell what they are worth (the user's own words, which no
// advertised number has), so they keep their hand-set weights.
std::array<bool, kValueFeatures> Unseen(const std::vector<const Row*>& rows) {
    std::array<bool, kValueFeatures> unseen;
    unseen.fill(true);
    for (const Row* row : rows) {
        for (const Candidate& c : row->candidates) {
            for (std::size_t i = 0; i < kValueFeatures; ++i)
                unseen[i] = unseen[i] && c.parts[i] == row->candidates.front().parts[i];
        }
    }
    return unseen;
}

// The fit, with a feature whose sign breaks its rule dropped until none
// does; scaled so that commonness weighs 1 (the unit of the value and the
// score); then each weight moved in turn while that ranks more advertised
// spellings first and in the first ten (the log loss weighs every other
// candidate, where only those near the top matter); rounded to thousandths
// so that the header is stable.
Vector Fit(const std::vector<const Row*>& rows) {
    const std::array<bool, kValueFeatures> unseen = Unseen(rows);
    std::array<bool, kValueFeatures> dropped = unseen;
    Vector w{};
    for (bool again = true; again;) {
        w = FitOnce(rows, dropped);
        again = false;
        for (std::size_t i = 0; i < kValueFeatures; ++i) {
            if (!dropped[i] && !KeepsItsSign(i, w[i])) dropped[i] = again = true;
        }
    }
    const double unit = w[static_cast<std::size_t>(ValueFeature::Commonness)];
    if (unit <= 0) throw std::runtime_error("commonness did not fit as a gain");
    for (std::size_t i = 0; i < kValueFeatures; ++i)
        w[i] = unseen[i] ? kHandSetWeights.of[i] : std::round(w[i] / unit * 1000) / 1000;
    double best = Hits(rows, w);
    for (int sweep = 0; sweep < 10; ++sweep) {
        bool moved = false;
        for (std::size_t i = 1; i < kValueFeatures; ++i) {  // commonness stays the unit
            if (unseen[i]) continue;
            for (const double step : {-2.0, -1.0, -0.5, -0.25, -0.1, 0.1, 0.25, 0.5, 1.0, 2.0}) {
                Vector tried = w;
                tried[i] =
                    std::round((w[i] + step * std::max(1.0, std::abs(w[i]) / 4)) * 1000) / 1000;
                if (!KeepsItsSign(i, tried[i])) continue;
                const double hits = Hits(rows, tried);
                if (hits > best) {
                    best = hits;
                    w = tried;
                    moved = true;
                }
            }
        }
        if (!moved) break;
    }
    return w;
}

struct Figures {
    std::size_t rows = 0, first = 0, topTen = 0, found = 0;
    void Add(std::size_t rank) {
        ++rows;
        first += rank == 1;
        topTen += rank >= 1 && rank <= 10;
        found += rank >= 1;
    }
};

void Print(std::string_view what, const Figures& f) {
    const auto percent = [&](std::size_t n) {
        return std::to_string(
                   int(std::lround(100.0 * double(n) / double(std::max<std::size_t>(f.rows, 1))))) +
               "%";
    };
    std::cout << "| " << what << " | " << f.rows << " | " << percent(f.first) << " | "
              << percent(f.topTen) << " | " << percent(f.found) << " |\n";
}

std::string Header(const Vector& w) {
    std::ostringstream out;
    out << "#pragma once\n"
           "// Generated by bench/vanity-eval/fit-weights from bench/vanity-eval/numbers.tsv:\n"
           "// do not edit by hand.\n\n"
           "#include \"value_features.h\"\n\n"
           "namespace tallamor {\n\n"
           "// clang-format off\n"
           "inline constexpr ValueWeights kFittedWeights = {{\n";
    for (std::size_t i = 0; i < kValueFeatures; ++i) {
        std::ostringstream number;
        number.setf(std::ios::fixed);
        number.precision(3);
        number << (w[i] == 0 ? 0.0 : w[i]);
        out << "    " << number.str() << ",  // " << kValueFeatureNames[i] << '\n';
    }
    out << "}};\n// clang-format on\n\n}  // namespace tallamor\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fit the spelling value's weights to real advertised numbers"};
    std::string write;
    app.add_option("--write", write, "Write the fitted weights to this header");
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<Row> rows;
        for (std::string line; std::getline(std::cin, line);) {
            if (auto row = ReadRow(line)) rows.push_back(std::move(*row));
        }
        std::vector<const Row*> tuning, heldOut;
        for (const Row& row : rows) (row.heldOut ? heldOut : tuning).push_back(&row);

        Vector handSet{};
        for (std::size_t i = 0; i < kValueFeatures; ++i) handSet[i] = kHandSetWeights.of[i];
        // Each fold's rows ranked by the weights fitted on the other folds.
        Figures before, crossValidated;
        std::map<std::string, std::pair<Figures, Figures>> byKind;  // hand-set, cross-validated
        for (std::size_t fold = 0; fold < kFolds; ++fold) {
            std::vector<const Row*> fitOn, test;
            for (std::size_t r = 0; r < tuning.size(); ++r)
                (r % kFolds == fold ? test : fitOn).push_back(tuning[r]);
            const Vector w = Fit(fitOn);
            for (const Row* row : test) {
                before.Add(RankOfAdvertised(*row, handSet));
                crossValidated.Add(RankOfAdvertised(*row, w));
                byKind[row->kind].first.Add(RankOfAdvertised(*row, handSet));
                byKind[row->kind].second.Add(RankOfAdvertised(*row, w));
            }
        }
        const Vector fitted = Fit(tuning);
        Figures heldBefore, heldAfter;
        for (const Row* row : heldOut) {
            heldBefore.Add(RankOfAdvertised(*row, handSet));
            heldAfter.Add(RankOfAdvertised(*row, fitted));
        }
        std::cout << "The candidates of the hand-set weights (" << kCandidates
                  << " a number), ranked again:\n\n"
                  << "| weights | rows | hit@1 | hit@10 | among the candidates |\n"
                  << "|---|---:|---:|---:|---:|\n";
        Print("hand-set, rows not held out", before);
        Print("fitted, " + std::to_string(kFolds) + "-fold cross-validated", crossValidated);
        Print("hand-set, held out", heldBefore);
        Print("fitted on the rest, held out", heldAfter);
        std::cout << "\nBy kind, rows not held out:\n\n"
                  << "| weights | rows | hit@1 | hit@10 | among the candidates |\n"
                  << "|---|---:|---:|---:|---:|\n";
        for (const auto& [kind, figures] : byKind) {
            Print(kind + ", hand-set", figures.first);
            Print(kind + ", fitted, cross-validated", figures.second);
        }
        std::cout << "\nFitted weights:\n";
        for (std::size_t i = 0; i < kValueFeatures; ++i)
            std::cout << "  " << kValueFeatureNames[i] << ' ' << fitted[i] << '\n';
        if (!write.empty()) {
            std::ofstream out(write, std::ios::binary);
            out << Header(fitted);
            if (!out.flush()) throw std::runtime_error("cannot write " + write);
        }
    } catch (const std::exception& e) {
        std::cerr << "fit_value_weights: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
