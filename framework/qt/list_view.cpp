#include "list_view.h"

#include <QAccessibleEvent>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "control_text.h"

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : published_;
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
    const bool valid = row >= 0 && row < published_ && column == 0 && !parent.isValid();
    return valid ? createIndex(row, column) : QModelIndex();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const bool text = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    if (!text && role != Qt::AccessibleDescriptionRole) return {};
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= store_.size()) return {};
    const std::string_view entry = store_.at(static_cast<std::size_t>(index.row()));
    if (text) return ToQString(entry);
    return describer_ ? ToQString(describer_(entry)) : QString();
}

bool ListModel::Publish() {
    if (!changed_) return false;
    changed_ = false;
    const int count = static_cast<int>(std::min<std::size_t>(store_.size(), INT_MAX));
    if (count == published_) return true;
    beginResetModel();
    published_ = count;
    endResetModel();
    return true;
}

ListView::ListView(QWidget* parent, bool sorted)
    : QAbstractItemView(parent), model_(new ListModel(this, sorted)) {
    setModel(model_);
    rowHeight_ = fontMetrics().height() + 2;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListView::Publish() {
    // Same count: the visible rows are simply painted again. (A dataChanged
    // over all rows would have the view measure every one of them.)
    if (model_->Publish()) viewport()->update();
}

int ListView::RowHeight() const {
    return rowHeight_;
}

void ListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) rowHeight_ = fontMetrics().height() + 2;
    QAbstractItemView::changeEvent(event);
}

int ListView::VisibleRows() const {
    return std::max(1, viewport()->height() / RowHeight());
}

int ListView::TopRow() const {
    return verticalScrollBar()->value();
}

int ListView::verticalOffset() const {
    return TopRow() * RowHeight();
}

QRect ListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid()) return {};
    return {0, (index.row() - TopRow()) * RowHeight(), viewport()->width(), RowHeight()};
}

QModelIndex ListView::indexAt(const QPoint& point) const {
    if (point.y() < 0) return {};
    return model_->index(TopRow() + point.y() / RowHeight());
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int row = index.row();
    const int visible = VisibleRows();
    int top = TopRow();
    if (hint == PositionAtTop || (hint == EnsureVisible && row < top)) {
        top = row;
    } else if (hint == PositionAtBottom || (hint == EnsureVisible && row >= top + visible)) {
        top = row - visible + 1;
    } else if (hint == PositionAtCenter) {
        top = row - visible / 2;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = model_->rowCount();
    if (rows == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - VisibleRows();
            break;
        case MovePageDown:
            row = current + VisibleRows();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = rows - 1;
            break;
        default:
            break;
    }
    return model_->index(std::clamp(row, 0, rows - 1));
}

void ListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int rows = model_->rowCount();
    if (rows == 0) return;
    const QRect r = rect.normalized();
    const int first = std::clamp(TopRow() + r.top() / RowHeight(), 0, rows - 1);
    const int last = std::clamp(TopRow() + r.bottom() / RowHeight(), 0, rows - 1);
    selectionModel()->select(QItemSelection(model_->index(first), model_->index(last)), command);
}

QRegion ListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = TopRow();
    const int bottom = top + VisibleRows();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first > last) continue;
        region += QRect(0, (first - top) * RowHeight(), viewport()->width(),
                        (last - first + 1) * RowHeight());
    }
    return region;
}

void ListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int rows = model_->rowCount();
    const int top = TopRow();
    const int last = std::min(rows - 1, top + VisibleRows());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = top; row <= last; ++row) {
        const QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        option.state = QStyle::State_Enabled;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, index);
    }
}

void ListView::updateGeometries() {
    const int rows = model_->rowCount();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(VisibleRows());
    bar->setRange(0, std::max(0, rows - VisibleRows()));
    QAbstractItemView::updateGeometries();
}

void ListView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ListView::Tell(QAccessible::Event type, int row) {
    if (!QAccessible::isActive() || row < 0) return;
    QAccessibleEvent event(this, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (current.isValid() && hasFocus()) Tell(QAccessible::Focus, current.row());
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    // One entry at most is selected: the first range says which.
    if (!deselected.isEmpty()) Tell(QAccessible::SelectionRemove, deselected.first().top());
    if (!selected.isEmpty()) Tell(QAccessible::SelectionAdd, selected.first().top());
}

void ListView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    // After the list's own focus event, which Qt sends once this returns:
    // the screen reader goes on to the current entry.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && currentIndex().isValid())
                Tell(QAccessible::Focus, currentIndex().row());
        },
        Qt::QueuedConnection);
}

void PublishListViews(QWidget* window) {
    if (window == nullptr) {
        for (QWidget* top : QApplication::topLevelWidgets()) PublishListViews(top);
        return;
    }
    // ListView has no meta-object of its own: other item views (a file
    // dialog's) would pass a qobject_cast.
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        if (auto* list = dynamic_cast<ListView*>(view)) list->Publish();
    }
}
