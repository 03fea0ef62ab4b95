/*
 * Answers a screen reader's questions about the list from the view, its model and its selection
 * model at the moment of asking. Row objects are handed out by child(), which cellAt, childAt and
 * selectedCells go through, so one cache in rows_ and made_ serves them all. A row object holds
 * just the view and a row number, and looks its entry up again when asked. A model change empties
 * the cache through modelChange.
 */
#include "list_accessible.h"

#include <QItemSelectionModel>
#include <QWindow>
#include <algorithm>

ListAccessible::ListAccessible(ListView* view) : QAccessibleWidget(view, QAccessible::List) {}

ListAccessible::~ListAccessible() {
    ForgetRows();
}

ListView* ListAccessible::View() const {
    return static_cast<ListView*>(widget());
}

// Clears both containers together, because child() relies on each key of rows_ standing in made_
// exactly once. The objects are deleted through their ids, since registering them gave them to
// Qt's accessibility cache.
void ListAccessible::ForgetRows() const {
    for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
    rows_.clear();
    made_.clear();
}

int ListAccessible::childCount() const {
    return View()->model()->rowCount();
}

// Returns the kept object for a row or registers a new one, with made_ ordered from least to most
// recently asked for. A later call can delete the returned object to make room.
QAccessibleInterface* ListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = rows_.find(index); found != rows_.end()) {
        made_.erase(std::find(made_.begin(), made_.end(), index));
        // The id can outlive its object if Qt has deleted that meanwhile. The row is already out
        // of made_ here, so dropping it from rows_ too lets a new object be made below.
        if (QAccessibleInterface* row = QAccessible::accessibleInterface(found->second)) {
            made_.push_back(index);  // recently asked for: last in line to be forgotten
            return row;
        }
        rows_.erase(found);
    }
    // Makes room before adding, so the limit holds: with 256 kept, asking for a further row
    // deletes the front one and the new row is the 256th again.
    while (made_.size() >= kMaxRowObjects) {
        const auto oldest = rows_.find(made_.front());
        QAccessible::deleteAccessibleInterface(oldest->second);
        rows_.erase(oldest);
        made_.pop_front();
    }
    auto* row = new ListRowAccessible(View(), index);
    rows_.emplace(index, QAccessible::registerAccessibleInterface(row));
    made_.push_back(index);
    return row;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::ListItem) return -1;
    const auto* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();  // no const overload
    // An item of some other list has the right role too, so its table must be this very object
    // before its row number means anything here.
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex();
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const {
    const QPoint point = View()->viewport()->mapFromGlobal(QPoint(x, y));
    // indexAt looks at y alone and rejects just negative values, so points beside or below the
    // viewport have to be turned away here.
    if (!View()->viewport()->rect().contains(point)) return nullptr;
    const QModelIndex index = View()->indexAt(point);
    return index.isValid() ? child(index.row()) : nullptr;
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const {
    return column == 0 ? child(row) : nullptr;
}

QList<int> ListAccessible::selectedRows() const {
    QList<int> rows;
    // The list selects one entry at most: reading the ranges costs nothing.
    for (const QItemSelectionRange& range : View()->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row);
    }
    return rows;
}

int ListAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int ListAccessible::selectedCellCount() const {
    return selectedRowCount();
}

QList<QAccessibleInterface*> ListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows()) cells.append(child(row));
    return cells;
}

bool ListAccessible::isRowSelected(int row) const {
    return View()->selectionModel()->isRowSelected(row, {});
}

bool ListAccessible::selectRow(int row) {
    const QModelIndex index = View()->model()->index(row, 0);
    if (!index.isValid()) return false;
    View()->setCurrentIndex(index);  // selects it alone, as a click does
    return true;
}

bool ListAccessible::unselectRow(int row) {
    const QModelIndex index = View()->model()->index(row, 0);
    if (!index.isValid()) return false;
    View()->selectionModel()->select(index, QItemSelectionModel::Deselect);
    return true;
}

void ListAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
    // The list only ever resets: every row may now be another entry.
    ForgetRows();
}

bool ListRowAccessible::isValid() const {
    // An object for row 9 turns invalid when the list shrinks to 5 entries; once the view is
    // destroyed, the QPointer is null.
    return view_ != nullptr && row_ < view_->model()->rowCount();
}

QModelIndex ListRowAccessible::Index() const {
    return view_ ? view_->model()->index(row_, 0) : QModelIndex();
}

QWindow* ListRowAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ListRowAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr;
}

QString ListRowAccessible::text(QAccessible::Text t) const {
    const QModelIndex index = Index();
    switch (t) {
        case QAccessible::Name:
            return index.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
            return index.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
    }
}

QRect ListRowAccessible::rect() const {
    const QModelIndex index = Index();
    if (!index.isValid()) return {};
    const QRect local = view_->visualRect(index);
    return {view_->viewport()->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::State ListRowAccessible::state() const {
    QAccessible::State state;
    // Returns before the lines below, which use view_ without a check of their own.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    const bool current = view_->currentIndex().row() == row_;
    state.focused = current && view_->hasFocus();
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(Index()));
    return state;
}

void* ListRowAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

bool ListRowAccessible::isSelected() const {
    return view_ && view_->selectionModel()->isRowSelected(row_, {});
}
