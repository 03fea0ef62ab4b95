#pragma once
// A dialog template as plain data: the window's caption, size and styles and
// its controls in creation (and tab) order. Sizes are in dialog units.

#include <span>
#include <string_view>

#include "win_types.h"

enum class ControlKind { Button, Edit, Static, ListBox };

struct ControlTemplate {
    int id;  // -1: no id of its own
    std::string_view idName;
    ControlKind kind;
    std::string_view text;
    int x, y, cx, cy;
    DWORD style;
    DWORD exStyle;
};

// What a screen reader calls a control whose own text or label would read
// badly ("--") or that has neither (an entry field without a label).
struct AccessibleName {
    int id;
    std::string_view name;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;
    DWORD style;
    DWORD exStyle;
    std::string_view fontName;
    int fontPointSize;
    std::span<const ControlTemplate> controls;
    std::span<const AccessibleName> accessibleNames = {};
};
