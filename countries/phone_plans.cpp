#include "phone_plans.h"

#include <charconv>

namespace tallamor {

namespace {

constexpr std::string_view kFirstLine = "tallamor-phone-plans 1";

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> Lengths(std::string_view text) {
    std::vector<int> lengths;
    if (text == "-") return lengths;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<int> length = Number(text.substr(0, comma));
        if (!length) return std::nullopt;
        lengths.push_back(*length);
        if (comma == std::string_view::npos) return lengths;
        text.remove_prefix(comma + 1);
    }
}

// Compiles a region's patterns, up to a bound on all of them together that
// no plan comes near (the largest takes a few thousand steps), so that no
// file can make a region of unbounded size.
class RegionPatterns {
  public:
    std::optional<DigitPattern> Compile(std::string_view text) {
        std::optional<DigitPattern> pattern = DigitPattern::Compile(text);
        if (!pattern || pattern->Steps() > stepsLeft_) return std::nullopt;
        stepsLeft_ -= pattern->Steps();
        return pattern;
    }

  private:
    std::size_t stepsLeft_ = 1 << 16;
};

std::optional<NumberKind> Kind(RegionPatterns& patterns, std::string_view lengths,
                               std::string_view pattern) {
    std::optional<std::vector<int>> read = Lengths(lengths);
    std::optional<DigitPattern> compiled = patterns.Compile(pattern);
    if (!read || !compiled) return std::nullopt;
    return NumberKind{std::move(*read), std::move(*compiled)};
}

std::optional<NumberGrouping> Grouping(RegionPatterns& patterns,
                                       const std::vector<std::string_view>& fields) {
    if (fields.size() != 5) return std::nullopt;
    std::optional<DigitPattern> pattern = patterns.Compile(fields[1]);
    if (!pattern) return std::nullopt;
    NumberGrouping grouping{std::move(*pattern), std::string(fields[2]), std::nullopt,
                            std::string(fields[4])};
    if (!fields[3].empty()) {
        grouping.leading = patterns.Compile(fields[3]);
        if (!grouping.leading) return std::nullopt;
    }
    return grouping;
}

// A region's block, compiled; nothing when a line or a pattern is not one
// this reader knows.
std::unique_ptr<PhoneRegion> CompileRegion(std::string_view block) {
    auto region = std::make_unique<PhoneRegion>();
    RegionPatterns patterns;
    bool general = false;
    while (!block.empty()) {
        const std::size_t newline = block.find('\n');
        const std::vector<std::string_view> fields = Fields(block.substr(0, newline));
        block.remove_prefix(newline == std::string_view::npos ? block.size() : newline + 1);
        const std::string_view what = fields.front();
        const std::string_view last = fields.back();
        if (what == "region") {
            if (fields.size() != 5) return nullptr;
            const std::optional<int> code = Number(fields[2]);
            if (!code) return nullptr;
            region->id = std::string(fields[1]);
            region->countryCode = *code;
            region->mobileToken = fields[4] == "token";
        } else if (what == "idd" || what == "parse" || what == "leading") {
            std::optional<DigitPattern> pattern = patterns.Compile(last);
            if (!pattern) return nullptr;
            (what == "idd"     ? region->internationalPrefix
             : what == "parse" ? region->trunkPrefix
                               : region->leading) = std::move(pattern);
        } else if (what == "change") {
            region->trunkPrefixRewritten = true;
        } else if (what == "general" || what == "type") {
            const std::size_t count = what == "general" ? 4 : 3;
            if (fields.size() != count) return nullptr;
            std::optional<NumberKind> kind = Kind(patterns, fields[1], last);
            if (!kind) return nullptr;
            if (what == "type") {
                region->kinds.push_back(std::move(*kind));
                continue;
            }
            std::optional<std::vector<int>> local = Lengths(fields[2]);
            if (!local) return nullptr;
            region->general = std::move(*kind);
            region->localLengths = std::move(*local);
            general = true;
        } else if (what == "format" || what == "world") {
            std::optional<NumberGrouping> grouping = Grouping(patterns, fields);
            if (!grouping) return nullptr;
            (what == "format" ? region->groupings : region->worldGroupings)
                .push_back(std::move(*grouping));
        } else if (what == "example") {
            region->examples.emplace_back(last);
        } else if (what == "prefix") {
            region->trunkDigits = std::string(last);
        } else {
            return nullptr;
        }
    }
    if (!general || region->countryCode <= 0) return nullptr;
    return region;
}

}  // namespace

std::unique_ptr<PhonePlans> PhonePlans::Read(const std::filesystem::path& path) {
    // Mapped: a run reads the pages of the regions it asks for.
    constexpr std::size_t kLargestFile = 64u << 20;
    auto plans = std::make_unique<PhonePlans>();
    plans->mapped_ = MappedFile(path, kLargestFile);
    if (!plans->mapped_.Mapped()) return nullptr;
    plans->text_ = plans->mapped_.Text();
    return Indexed(std::move(plans));
}

std::unique_ptr<PhonePlans> PhonePlans::FromText(std::string contents) {
    auto plans = std::make_unique<PhonePlans>();
    plans->owned_ = std::move(contents);
    plans->text_ = plans->owned_;
    return Indexed(std::move(plans));
}

std::unique_ptr<PhonePlans> PhonePlans::Indexed(std::unique_ptr<PhonePlans> plans) {
    std::string_view text = plans->text_;
    if (!text.starts_with(kFirstLine) || text.substr(kFirstLine.size(), 1) != "\n") return nullptr;
    text.remove_prefix(kFirstLine.size() + 1);

    // Only the lines that begin regions, and the last, are read now; a
    // region's other lines when a number first asks for it.
    Entry* current = nullptr;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) return nullptr;  // cut short
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        const bool isEnd = line.starts_with("end\t");
        if (!isEnd && !line.starts_with("region\t")) {
            if (current == nullptr) return nullptr;
            continue;
        }
        if (current != nullptr) {
            current->block =
                std::string_view(current->block.data(),
                                 static_cast<std::size_t>(line.data() - current->block.data()));
        }
        const std::vector<std::string_view> fields = Fields(line);
        if (isEnd) {
            const std::optional<int> count = fields.size() == 2 ? Number(fields[1]) : std::nullopt;
            const bool whole = count && static_cast<std::size_t>(*count) == plans->order_.size();
            return whole && text.empty() ? std::move(plans) : nullptr;
        }
        const std::optional<int> code = fields.size() == 5 ? Number(fields[2]) : std::nullopt;
        if (!code) return nullptr;
        // The plans of no country share the id 001: each goes by its code.
        std::string id(fields[1]);
        if (id == "001") id.assign(1, '+').append(fields[2]);
        auto& entry = plans->entries_[id];
        if (entry) return nullptr;  // a region twice
        entry = std::make_unique<Entry>();
        entry->block = line;  // its start, until the next region's
        current = entry.get();
        plans->order_.push_back(id);
        std::vector<std::string>& ofCode = plans->regionsOfCode_[*code];
        ofCode.insert(fields[3] == "main" ? ofCode.begin() : ofCode.end(), id);
    }
    return nullptr;  // no end line: cut short
}

const PhoneRegion* PhonePlans::Region(std::string_view id) const {
    const auto found = entries_.find(id);
    if (found == entries_.end()) return nullptr;
    Entry& entry = *found->second;
    std::call_once(entry.compiled, [&entry] { entry.region = CompileRegion(entry.block); });
    return entry.region.get();
}

bool PhonePlans::HasRegion(std::string_view id) const {
    return entries_.find(id) != entries_.end();
}

const std::vector<std::string>& PhonePlans::RegionsOf(int countryCode) const {
    static const std::vector<std::string> kNone;
    const auto found = regionsOfCode_.find(countryCode);
    return found == regionsOfCode_.end() ? kNone : found->second;
}

std::vector<std::string> PhonePlans::RegionIds() const {
    return order_;
}

}  // namespace tallamor
