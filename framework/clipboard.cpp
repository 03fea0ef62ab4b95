/*
 * Converts the text with ToQString and sets it on Qt's clipboard.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "control_text.h"

void SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}
