#pragma once
// Private to the framework: what the program sees of the Qt widget behind a
// control, its text and its id. The program's strings are UTF-8; QString
// appears only on this side.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);
QStringList ToQStrings(const std::vector<std::string>& texts);

// The whole text of a control as the program sees it, and setting it. A key
// marked multi-line shows its digit above its letters; its text stays the
// template's.
std::string ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, std::string_view text);
void SetMultiLineCaption(QWidget* button, bool multiLine);

// The control id a widget was created with; 0 for none.
int ControlId(const QWidget* widget);
void SetControlId(QWidget* widget, int id);
