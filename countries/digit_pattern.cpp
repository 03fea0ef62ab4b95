#include "digit_pattern.h"

#include <algorithm>
#include <utility>

namespace tallamor {

namespace {

constexpr std::uint16_t kAnyDigit = 0x3FF;
// Bounds that no numbering plan comes near, so that no text can make a
// pattern of unbounded size.
constexpr int kMostRepeats = 64;
constexpr std::size_t kMostSteps = 1 << 13;  // plans' largest pattern takes about 800
constexpr int kMostNesting = 64;
constexpr std::size_t kLongestText = 64;
constexpr std::size_t kUnsetSlot = static_cast<std::size_t>(-1);  // a group that took no part

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::uint16_t DigitBit(char c) {
    return static_cast<std::uint16_t>(1u << (c - '0'));
}

}  // namespace

struct DigitPattern::Node {
    enum class Kind { Digits, Sequence, Either, Group, Repeat, End };
    Kind kind = Kind::Sequence;
    std::uint16_t digits = 0;  // Digits
    int group = -1;            // Group: its number, or -1 when it captures nothing
    int least = 0;             // Repeat
    int most = 0;              // Repeat: -1 when unbounded
    std::vector<Node> parts;

    static Node Of(Kind kind, std::uint16_t digits = 0) {
        Node node;
        node.kind = kind;
        node.digits = digits;
        return node;
    }
};

class DigitPattern::Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<Node> Whole() {
        std::optional<Node> node = Either(0);
        if (!node || at_ != text_.size()) return std::nullopt;
        return node;
    }

    std::size_t Groups() const { return groups_; }

  private:
    bool Next(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    std::optional<Node> Either(int nesting) {
        if (nesting > kMostNesting) return std::nullopt;
        Node either = Node::Of(Node::Kind::Either);
        do {
            std::optional<Node> sequence = Sequence(nesting);
            if (!sequence) return std::nullopt;
            either.parts.push_back(std::move(*sequence));
        } while (Next('|'));
        if (either.parts.size() == 1) return std::move(either.parts.front());
        return either;
    }

    std::optional<Node> Sequence(int nesting) {
        Node sequence = Node::Of(Node::Kind::Sequence);
        while (at_ < text_.size() && text_[at_] != '|' && text_[at_] != ')') {
            std::optional<Node> atom = Atom(nesting);
            if (!atom || !Repeated(*atom)) return std::nullopt;
            sequence.parts.push_back(std::move(*atom));
        }
        return sequence;
    }

    std::optional<Node> Atom(int nesting) {
        const char c = text_[at_++];
        if (IsDigit(c)) return Node::Of(Node::Kind::Digits, DigitBit(c));
        if (c == '\\' && Next('d')) return Node::Of(Node::Kind::Digits, kAnyDigit);
        if (c == '$') return Node::Of(Node::Kind::End);
        if (c == '[') return Class();
        if (c != '(') return std::nullopt;
        Node group = Node::Of(Node::Kind::Group);
        if (Next('?')) {
            if (!Next(':')) return std::nullopt;
        } else {
            group.group = static_cast<int>(groups_++);
        }
        std::optional<Node> inside = Either(nesting + 1);
        if (!inside || !Next(')')) return std::nullopt;
        group.parts.push_back(std::move(*inside));
        return group;
    }

    std::optional<Node> Class() {
        std::uint16_t digits = 0;
        while (!Next(']')) {
            if (at_ >= text_.size()) return std::nullopt;
            const char first = text_[at_++];
            if (first == '\\' && Next('d')) {
                digits |= kAnyDigit;
                continue;
            }
            if (!IsDigit(first)) return std::nullopt;
            char last = first;
            if (at_ + 1 < text_.size() && text_[at_] == '-' && text_[at_ + 1] != ']') {
                last = text_[at_ + 1];
                at_ += 2;
                if (!IsDigit(last) || last < first) return std::nullopt;
            }
            for (char d = first; d <= last; ++d) digits |= DigitBit(d);
        }
        return Node::Of(Node::Kind::Digits, digits);
    }

    std::optional<int> Count() {
        int count = 0;
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]) && count <= kMostRepeats) {
            count = count * 10 + (text_[at_++] - '0');
        }
        if (at_ == start || count > kMostRepeats) return std::nullopt;
        return count;
    }

    // Wraps atom in the repetition that follows it, if any.
    bool Repeated(Node& atom) {
        int least = 0;
        int most = 0;
        if (Next('?')) {
            most = 1;
        } else if (Next('*')) {
            most = -1;
        } else if (Next('+')) {
            least = 1;
            most = -1;
        } else if (Next('{')) {
            const std::optional<int> from = Count();
            if (!from) return false;
            least = most = *from;
            if (Next(',')) {
                most = -1;
                if (at_ < text_.size() && text_[at_] != '}') {
                    const std::optional<int> to = Count();
                    if (!to || *to < least) return false;
                    most = *to;
                }
            }
            if (!Next('}')) return false;
        } else {
            return true;
        }
        if (atom.kind == Node::Kind::End) return false;
        Node repeat = Node::Of(Node::Kind::Repeat);
        repeat.least = least;
        repeat.most = most;
        repeat.parts.push_back(std::move(atom));
        atom = std::move(repeat);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t groups_ = 0;
};

std::optional<DigitPattern> DigitPattern::Compile(std::string_view text) {
    Parser parser(text);
    std::optional<Node> whole = parser.Whole();
    if (!whole) return std::nullopt;
    if (Size(*whole) >= kMostSteps) return std::nullopt;
    DigitPattern pattern;
    pattern.groups_ = parser.Groups();
    Emit(*whole, pattern.program_);
    pattern.program_.push_back({Op::Match});
    return pattern;
}

std::size_t DigitPattern::Size(const Node& node) {
    // Counted up to kMostSteps, past which a pattern is refused.
    const auto add = [](std::size_t a, std::size_t b) { return std::min(a + b, kMostSteps); };
    const auto times = [](std::size_t a, int n) {
        return std::min(a * static_cast<std::size_t>(n), kMostSteps);
    };
    std::size_t size = 0;
    switch (node.kind) {
        case Node::Kind::Digits:
        case Node::Kind::End:
            return 1;
        case Node::Kind::Sequence:
            for (const Node& part : node.parts) size = add(size, Size(part));
            return size;
        case Node::Kind::Group:
            return add(Size(node.parts.front()), node.group >= 0 ? 2 : 0);
        case Node::Kind::Either:
            for (const Node& part : node.parts) size = add(size, Size(part) + 2);
            return size;
        case Node::Kind::Repeat: {
            const std::size_t part = Size(node.parts.front());
            if (part == 0) return 0;  // a repeat of nothing is nothing
            size = times(part, node.least);
            return add(size, node.most < 0 ? part + 2 : times(part + 1, node.most - node.least));
        }
    }
    return size;
}

void DigitPattern::Emit(const Node& node, std::vector<Step>& program) {
    const auto here = [&program] { return static_cast<std::uint32_t>(program.size()); };
    switch (node.kind) {
        case Node::Kind::Digits:
            program.push_back({Op::Digit, node.digits});
            return;
        case Node::Kind::End:
            program.push_back({Op::End});
            return;
        case Node::Kind::Sequence:
            for (const Node& part : node.parts) Emit(part, program);
            return;
        case Node::Kind::Group:
            if (node.group >= 0)
                program.push_back({Op::Save, 0, 2u * static_cast<std::uint32_t>(node.group)});
            Emit(node.parts.front(), program);
            if (node.group >= 0)
                program.push_back({Op::Save, 0, 2u * static_cast<std::uint32_t>(node.group) + 1});
            return;
        case Node::Kind::Either: {
            std::vector<std::uint32_t> jumps;
            for (std::size_t i = 0; i + 1 < node.parts.size(); ++i) {
                const std::uint32_t split = here();
                program.push_back({Op::Split, 0, split + 1});
                Emit(node.parts[i], program);
                jumps.push_back(here());
                program.push_back({Op::Jump});
                program[split].other = here();
            }
            Emit(node.parts.back(), program);
            for (const std::uint32_t jump : jumps) program[jump].to = here();
            return;
        }
        case Node::Kind::Repeat: {
            const Node& part = node.parts.front();
            if (Size(part) == 0) return;
            for (int i = 0; i < node.least; ++i) Emit(part, program);
            if (node.most < 0) {
                const std::uint32_t loop = here();
                program.push_back({Op::Split, 0, loop + 1});
                Emit(part, program);
                program.push_back({Op::Jump, 0, loop});
                program[loop].other = here();
                return;
            }
            // Each optional copy inside the one before: x{1,3} is x(x(x)?)?.
            std::vector<std::uint32_t> splits;
            for (int i = node.least; i < node.most; ++i) {
                splits.push_back(here());
                program.push_back({Op::Split, 0, here() + 1});
                Emit(part, program);
            }
            for (const std::uint32_t split : splits) program[split].other = here();
            return;
        }
    }
}

bool DigitPattern::Run(std::string_view digits, bool whole, std::size_t* end,
                       std::vector<std::size_t>* slots) const {
    if (program_.empty() || digits.size() > kLongestText) return false;
    const std::optional<bool> quick = Try(digits, whole, end, slots, false);
    if (quick) return *quick;
    if (slots != nullptr) std::fill(slots->begin(), slots->end(), kUnsetSlot);
    return *Try(digits, whole, end, slots, true);
}

std::optional<bool> DigitPattern::Try(std::string_view digits, bool whole, std::size_t* end,
                                      std::vector<std::size_t>* slots, bool remember) const {
    // Remembering, each (step, position) is tried once: one that failed
    // fails again, as groups do not change what matches, so no pattern takes
    // long. Plans' patterns match in a few hundred steps, and are tried
    // first without the table; past kStepsToRemember they are tried again
    // with it. Stamps spare clearing the table.
    constexpr std::size_t kStepsToRemember = 1 << 14;
    thread_local std::vector<std::uint32_t> tried;
    thread_local std::uint32_t stamp = 0;
    const std::size_t width = digits.size() + 1;
    if (remember) {
        const std::size_t cells = program_.size() * width;
        if (tried.size() < cells) tried.resize(cells, 0);
        if (++stamp == 0) {
            std::fill(tried.begin(), tried.end(), 0);
            stamp = 1;
        }
    }
    std::size_t steps = 0;

    struct Pending {
        std::uint32_t step;
        std::size_t position;
        std::size_t slot;  // a group's bound to restore, when not kNoSlot
        std::size_t value;
    };
    constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
    thread_local std::vector<Pending> pending;
    pending.clear();
    pending.push_back({0, 0, kNoSlot, 0});
    while (!pending.empty()) {
        Pending next = pending.back();
        pending.pop_back();
        if (next.slot != kNoSlot) {
            (*slots)[next.slot] = next.value;
            continue;
        }
        std::uint32_t step = next.step;
        std::size_t position = next.position;
        for (;;) {
            if (remember) {
                std::uint32_t& mark = tried[step * width + position];
                if (mark == stamp) break;
                mark = stamp;
            } else if (++steps > kStepsToRemember) {
                return std::nullopt;
            }
            const Step& s = program_[step];
            if (s.op == Op::Digit) {
                if (position == digits.size() || !IsDigit(digits[position]) ||
                    (s.digits & DigitBit(digits[position])) == 0) {
                    break;
                }
                ++position;
                ++step;
            } else if (s.op == Op::Split) {
                pending.push_back({s.other, position, kNoSlot, 0});
                step = s.to;
            } else if (s.op == Op::Jump) {
                step = s.to;
            } else if (s.op == Op::Save) {
                if (slots != nullptr) {
                    pending.push_back({0, 0, s.to, (*slots)[s.to]});
                    (*slots)[s.to] = position;
                }
                ++step;
            } else if (s.op == Op::End) {
                if (position != digits.size()) break;
                ++step;
            } else {  // Match
                if (whole && position != digits.size()) break;
                if (end != nullptr) *end = position;
                return true;
            }
        }
    }
    return false;
}

bool DigitPattern::Matches(std::string_view digits) const {
    return Run(digits, true, nullptr, nullptr);
}

std::optional<std::size_t> DigitPattern::MatchesStart(std::string_view digits,
                                                      std::vector<std::string>* groups) const {
    std::vector<std::size_t> slots(groups != nullptr ? 2 * groups_ : 0, kUnsetSlot);
    std::size_t end = 0;
    if (!Run(digits, false, &end, groups != nullptr ? &slots : nullptr)) return std::nullopt;
    if (groups != nullptr) {
        groups->assign(groups_, std::string());
        for (std::size_t g = 0; g < groups_; ++g) {
            const std::size_t from = slots[2 * g];
            const std::size_t to = slots[2 * g + 1];
            if (from != kUnsetSlot && to != kUnsetSlot && from <= to) {
                (*groups)[g] = std::string(digits.substr(from, to - from));
            }
        }
    }
    return end;
}

}  // namespace tallamor
