#pragma once
// Private to the framework: what the program's tool windows (the Spellings
// and Choose windows) share: a place beside the dialog wholly on its screen,
// and a row of labelled choices that screen readers name.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QWidget;

// Moves window wholly onto screen; a window larger than the screen keeps its
// top left corner on it.
QRect KeptOnScreen(QRect window, const QRect& screen);
// Puts window (its frame) beside owner's frame, on the screen: to the right
// where it fits, else to the left, below or above; where none fits, where it
// covers the least of the owner.
QRect BesideOnScreen(const QRect& window, const QRect& owner, const QRect& screen);

// Shows window beside owner the first time (placed false; then set), later
// where the user left it, kept on owner's screen; then raises and activates it.
void ShowBeside(QWidget& window, const QWidget& owner, bool& placed);

// "&Keypad:" -> "Keypad": a label's text as a control's accessible name.
QString PlainName(QString label);

// A combo box of options labelled label (with its mnemonic), named name for
// tests and tools, added to row; picked gets the option the user picks.
QComboBox* AddChoice(QWidget& window, QHBoxLayout& row, const QString& name, const QString& label,
                     const QStringList& options, std::function<void(int option)> picked);
