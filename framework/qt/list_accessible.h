#pragma once
// Private to the framework: the result list as a screen reader sees it. A
// list of one column whose rows are the entries: the count, the selected
// entry, the current one and which rows are on screen can all be read.
//
// A list can hold millions of entries, so a row's accessible object is made
// only when a screen reader asks for that row, and only the most recent
// kMaxRowObjects of them are kept. The table interface also makes the
// AT-SPI bridge announce that the list manages its descendants, so screen
// readers follow the current row instead of walking every child.

#include <QAccessibleWidget>
#include <QModelIndex>
#include <QPointer>
#include <deque>
#include <unordered_map>

#include "list_view.h"

class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    static constexpr std::size_t kMaxRowObjects = 256;

    explicit ListAccessible(ListView* view);
    ~ListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The table interface: one column, a row per entry.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

  private:
    ListView* View() const;
    void ForgetRows() const;

    // Row -> the id of its accessible object, and the rows in the order made.
    mutable std::unordered_map<int, QAccessible::Id> rows_;
    mutable std::deque<int> made_;
};

// One entry of the list: its text is the name, the hook's text (if any) the
// description.
class ListRowAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ListRowAccessible(ListView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QModelIndex Index() const;

    QPointer<ListView> view_;
    int row_;
};
