/*
 * Works out a spoken name for each control of a dialog template. ControlNames tries the template's
 * own name, then the control's cleaned text, and last a label found by geometry through
 * NeighbourOnTheLeft. It reads the template only, so no window has to exist.
 */
#include "control_names.h"

namespace {

bool IsFrame(const ControlTemplate& c) {
    return c.kind == ControlKind::Button && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The end row is not part of a control: y 10 with height 14 covers rows 10 to 23, so it does not
// overlap one starting at 24.
bool RowsOverlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// The nearest control entirely to the left of controls[index] on its line;
// -1 when there is none.
int NeighbourOnTheLeft(std::span<const ControlTemplate> controls, std::size_t index) {
    const ControlTemplate& self = controls[index];
    int nearest = -1;
    int nearestRight = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& other = controls[i];
        const int right = other.x + other.cx;
        if (i == index || IsFrame(other) || right > self.x || !RowsOverlap(self, other)) continue;
        // The greatest right edge is the nearest; on a tie the earlier control stays.
        if (nearest == -1 || right > nearestRight) {
            nearest = static_cast<int>(i);
            nearestRight = right;
        }
    }
    return nearest;
}

}  // namespace

std::string TextWithoutMnemonic(std::string_view text) {
    std::string plain;
    bool blank = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') {
            const bool doubled = i + 1 < text.size() && text[i + 1] == '&';
            if (!doubled) continue;  // a mnemonic mark
            ++i;                     // "&&" shows one "&"
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Only remembers the blank: it is written before the next visible character, so runs
            // shrink to one space and leading or trailing blanks vanish.
            blank = !plain.empty();
            continue;
        }
        if (blank) plain += ' ';
        blank = false;
        plain += c;
    }
    return plain;
}

std::vector<ControlName> ControlNames(const DialogTemplate& dialogTemplate) {
    const auto controls = dialogTemplate.controls;
    std::vector<ControlName> names(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& c = controls[i];
        ControlName& name = names[i];
        for (const AccessibleName& given : dialogTemplate.accessibleNames) {
            // Controls without an id share -1, so they can't be matched here. If an id is listed
            // twice, the last entry wins.
            if (c.id != -1 && given.id == c.id) name.name = given.name;
        }
        if (name.name.empty()) name.name = TextWithoutMnemonic(c.text);
        if (!name.name.empty() || IsFrame(c)) continue;
        const int left = NeighbourOnTheLeft(controls, i);
        if (left == -1) continue;
        const ControlTemplate& label = controls[static_cast<std::size_t>(left)];
        // Only the nearest neighbour counts: a button or an empty static there leaves the name
        // empty, and no control further left is tried.
        if (label.kind == ControlKind::Static && !TextWithoutMnemonic(label.text).empty()) {
            name = {TextWithoutMnemonic(label.text), left};
        }
    }
    return names;
}
