/*
 * Makes a label's changing text known to assistive tools. SetValue announces a change, and
 * ValueFieldAccessible answers queries by reading the label afresh, so it holds no copy that could
 * go stale.
 */
#include "value_field.h"

#include <QAccessibleEvent>
#include <algorithm>

void ValueField::SetValue(const QString& text) {
    // Read before setText, as the event has to carry both the old and the new text.
    const QString old = this->text();
    setText(text);
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}

ValueFieldAccessible::ValueFieldAccessible(ValueField* field)
    : QAccessibleWidget(field, QAccessible::StaticText) {}

QString ValueFieldAccessible::Value() const {
    return static_cast<const QLabel*>(widget())->text();
}

QString ValueFieldAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Value ? Value() : QAccessibleWidget::text(t);
}

QAccessible::State ValueFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

void* ValueFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Qt finds the text methods below only through this cast.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueFieldAccessible::text(int startOffset, int endOffset) const {
    const QString value = Value();
    const int count = static_cast<int>(value.size());
    // The end is settled first because it bounds the start. For "12345", offsets 1 and 3 give
    // "23", 2 and -1 give "345", and 9 and -1 give an empty string.
    if (endOffset < 0 || endOffset > count) endOffset = count;
    startOffset = std::clamp(startOffset, 0, endOffset);
    return value.mid(startOffset, endOffset - startOffset);
}

int ValueFieldAccessible::characterCount() const {
    return static_cast<int>(Value().size());
}

void ValueFieldAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString ValueFieldAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;  // no attributes anywhere
    *endOffset = characterCount();
    return {};
}
