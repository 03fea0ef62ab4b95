#pragma once
// The Spellings window of the open dialog, timed as a user meets it: opening
// it (the first time with the words to load), a keystroke's spellings on
// numbers of 10 to 30 digits, and the longest the dialog stops answering
// while a 990-digit paste and ten more keystrokes are searched. Prints its
// table and its goals, MET or MISSED; throws std::runtime_error when the
// window shows something else than asked for.

class CKeypadDlg;

void RunSpellingsSteps(CKeypadDlg& dialog, int rounds);
