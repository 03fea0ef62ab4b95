/*
 * Edits plain text up to kTextLimit characters, with typed and pasted text measured against Room()
 * before it goes in. Selected text counts as free, because the new text replaces it.
 * SetTextQuietly is not held to the limit.
 */
#include "number_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

NumberEdit::NumberEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(1);
}

void NumberEdit::SetTextQuietly(const QString& text) {
    // Blocks this widget's own signals, textChanged among them, so setting the text isn't reported
    // as an edit.
    const QSignalBlocker quiet(this);
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();  // the dialog clicks its default button
        return;
    }
    // Backspace, arrow keys and Ctrl or Alt shortcuts don't count as typed text, so they still
    // reach the editor when the field is full.
    const bool typesText = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesText && Room() < event->text().size()) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NumberEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"),
                 QStringLiteral("\n"));  // a line break is one character here
    const qsizetype room = Room();
    if (text.size() > room) {
        // Room is negative when the text already exceeds the limit; nothing is pasted then.
        qsizetype cut = std::max<qsizetype>(room, 0);
        if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        text.truncate(cut);
        QApplication::beep();
    }
    if (text.isEmpty()) return;
    QMimeData cut;
    cut.setText(text);
    QPlainTextEdit::insertFromMimeData(&cut);
}

qsizetype NumberEdit::Room() const {
    const QTextCursor cursor = textCursor();
    // characterCount() includes the final paragraph separator, hence the - 1: for 100 characters
    // with 30 selected it is 101, and 70 are kept.
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return kTextLimit - kept;
}

void NumberEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!menuActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(menuActions_);
    }
    menu->exec(event->globalPos());
}
