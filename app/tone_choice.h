#pragma once
// Which touch tone the entry field's text calls for. The tone follows the
// field's last character, never the key that was pressed: a digit plays the
// wave file of its keypad column, anything else (or an empty field) none.

#include <string_view>

// "phone1.wav" for 1, 4, 7; "phone2.wav" for 2, 5, 8, 0; "phone3.wav" for
// 3, 6, 9; nullptr when the text is empty or ends in anything else.
const char* ToneForEntry(std::string_view entryText);
