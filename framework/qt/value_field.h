#pragma once
// Private to the framework: a static whose text the program sets (a value
// field, such as a total). A screen reader reads it by the name of the label
// before it, with its text as the value.

#include <QAccessibleWidget>
#include <QLabel>

class ValueField : public QLabel {
  public:
    using QLabel::QLabel;
    // Shows text and tells a screen reader of the change.
    void SetValue(const QString& text);
};

class ValueFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ValueFieldAccessible(ValueField* field);

    QString text(QAccessible::Text t) const override;  // Value: what the field shows
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text interface: the value, read-only, without caret or selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    QString Value() const;
};
