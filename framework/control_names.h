#pragma once
// The names a screen reader gives a dialog's controls, worked out from the
// template alone, the way dialog managers name them:
//   1. the name the template gives the control's id, if any;
//   2. else the control's own text, without mnemonic marks and extra blanks;
//   3. else the label that precedes it on its line: the nearest control to
//      its left whose rows overlap its own, when that is a static with text.
// Frames are named by their title alone and are never a label's obstacle.

#include <string>
#include <string_view>
#include <vector>

#include "dialog_template.h"

struct ControlName {
    std::string name;  // empty: none
    int label = -1;    // index of the static the name came from, or -1
};

// One name per control, in template order.
std::vector<ControlName> ControlNames(const DialogTemplate& dialogTemplate);

// "E&xit" -> "Exit", "Fish && Chips" -> "Fish & Chips", "  2 abc" -> "2 abc".
std::string TextWithoutMnemonic(std::string_view text);
