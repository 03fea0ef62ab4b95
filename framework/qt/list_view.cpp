/*
 * Draws, scrolls and selects rows of one height, with the scroll bar counting rows rather than
 * pixels, so geometry follows from TopRow(), RowHeight() and a row number. The store may change at
 * any time, but rowCount() and index() answer from published_, which moves only in
 * ListModel::Publish(). A changed count resets the model, and with it the selection; the viewport
 * is then repainted either way. Rows are painted by the item delegate, or by PaintMarked when a
 * marker is set. Tell() passes changes of current entry, selection and focus to screen readers.
 */
#include "list_view.h"

#include <QAccessibleEvent>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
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
    const bool description = role == Qt::AccessibleDescriptionRole || role == Qt::ToolTipRole;
    if (!text && !description) return {};
    // The store can be shorter than the published count until the next Publish(): with 10 rows
    // published and 4 left in the store, row 7 has a valid index but no entry.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= store_.size()) return {};
    if (text) return ToQString(store_.at(static_cast<std::size_t>(index.row())));
    const std::string words = MarksAt(index.row()).description;
    if (role == Qt::ToolTipRole && words.empty()) return {};
    return ToQString(words);
}

EntryMarks ListModel::MarksAt(int row) const {
    if (!marker_ || row < 0 || static_cast<std::size_t>(row) >= store_.size()) return {};
    return marker_(store_.at(static_cast<std::size_t>(row)));
}

bool ListModel::Publish() {
    if (!changed_) return false;
    // Cleared before the reset, so a change marked by something that reacts to the reset waits for
    // the next call instead of being lost.
    changed_ = false;
    const int count = static_cast<int>(std::min<std::size_t>(store_.size(), INT_MAX));
    // Without a reset the selection and the current entry stay on their row numbers, even if the
    // texts there are now different.
    if (count == published_) return true;
    beginResetModel();
    published_ = count;
    endResetModel();
    return true;
}

ListView::ListView(QWidget* parent, bool sorted)
    : QAbstractItemView(parent),
      model_(new ListModel(this, sorted)),
      copy_(new QAction(QStringLiteral("&Copy"), this)) {
    setModel(model_);
    rowHeight_ = fontMetrics().height() + 2;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    connect(copy_, &QAction::triggered, this, [this] { CopyCurrent(); });
    // The shortcut works only once the action is added to the widget; its widget context leaves
    // Ctrl+C to the other controls while they have the focus.
    addAction(copy_);
}

// A row outside the published count, -1 included, clears both the selection and the current entry.
// Entries added since the last Publish() can't be selected yet.
void ListView::SelectRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex index = model_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void ListView::CopyCurrent() {
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !selectionModel()->isSelected(index)) return;
    QApplication::clipboard()->setText(model_->data(index, Qt::DisplayRole).toString());
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    // A right-click picks the entry under it first, as list boxes do.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
        if (index.isValid()) SelectRow(index.row());
    }
    QMenu menu(this);
    copy_->setEnabled(selectionModel()->hasSelection());
    menu.addAction(copy_);
    if (!menuActions_.isEmpty()) menu.addSeparator();
    menu.addActions(menuActions_);
    menu.exec(event->globalPos());
}

bool ListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString words =
            index.isValid() ? model_->data(index, Qt::ToolTipRole).toString() : QString();
        if (words.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), words, viewport(), visualRect(index));
        }
        return true;
    }
    return QAbstractItemView::viewportEvent(event);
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
    // Rounds down, so 105 pixels at 20 per row give 5. The minimum of 1 keeps paging moving in a
    // viewport lower than one row.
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
    // Division rounds towards zero, so without this test a y of -5 would hit the top row. Points
    // below the last entry get an invalid index from the model.
    if (point.y() < 0) return {};
    return model_->index(TopRow() + point.y() / RowHeight());
}

// Works out a new top row and lets the scroll bar clamp it to its range. With top row 10 and 5
// visible, EnsureVisible for row 17 gives 17 - 5 + 1 = 13, so rows 13 to 17 show; centring it
// gives 17 - 2 = 15. Under EnsureVisible a row already in view leaves the top as it is.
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
    // With no current entry the count starts at -1, so Down goes to row 0, and the clamp at the
    // end brings Up and Page Up there too.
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

// Turns a viewport rectangle into rows: with top row 10 and rows 20 high, y 25 to 45 covers rows
// 11 and 12. Clamping makes a rectangle past the end stop at the last entry.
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
    // One past the rows that fit whole, so a partly visible last row is included. With top row 10,
    // a selection of rows 8 to 12 gives three rows from y 0.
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
    // Includes the row cut off at the bottom edge; an empty list gives -1 and the loop doesn't
    // run.
    const int last = std::min(rows - 1, top + VisibleRows());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = top; row <= last; ++row) {
        const QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        option.state = QStyle::State_Enabled;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        if (index == currentIndex() && hasFocus()) option.state |= QStyle::State_HasFocus;
        if (model_->HasMarker()) {
            PaintMarked(painter, option, row);
        } else {
            itemDelegate()->paint(&painter, option, index);
        }
    }
}

void ListView::PaintMarked(QPainter& painter, const QStyleOptionViewItem& option, int row) {
    const std::string_view entry = model_->store().at(static_cast<std::size_t>(row));
    const EntryMarks marks = model_->MarksAt(row);
    // The style draws the background and selection without text, and the runs go on top, because a
    // style item is drawn in a single font.
    QStyleOptionViewItem background = option;
    background.text.clear();
    style()->drawControl(QStyle::CE_ItemViewItem, &background, &painter, this);

    // Selected entries keep the selection's text colour, so they stay readable.
    const bool selected = option.state & QStyle::State_Selected;
    QPalette::ColorRole colour = selected ? QPalette::HighlightedText : QPalette::Text;
    if (marks.standsOut && !selected) colour = QPalette::Link;
    painter.setPen(option.palette.color(QPalette::Normal, colour));

    QFont plain = option.font;
    QFont bold = option.font;
    bold.setBold(true);
    // One flag per byte of the entry. In a six-byte entry a mark of first 2 and count 3 sets bytes
    // 2 to 4, which gives runs of 2, 3 and 1 bytes. With standsOut the whole entry is bold and
    // forms one run.
    std::vector<bool> isBold(entry.size(), marks.standsOut);
    for (const auto& [first, count] : marks.bold) {
        for (std::size_t i = first; i < std::min(entry.size(), first + count); ++i)
            isBold[i] = true;
    }
    const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    int x = text.left();
    for (std::size_t start = 0; start < entry.size();) {
        std::size_t end = start;
        while (end < entry.size() && isBold[end] == isBold[start]) ++end;
        const QString run = ToQString(entry.substr(start, end - start));
        painter.setFont(isBold[start] ? bold : plain);
        const QRect area(x, text.top(), text.right() - x + 1, text.height());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, run);
        x += QFontMetrics(painter.font()).horizontalAdvance(run);
        start = end;
    }
}

void ListView::updateGeometries() {
    const int rows = model_->rowCount();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(VisibleRows());
    // The last top row that still fills the view: 100 rows with 12 visible give 0 to 88, and a
    // list that fits gives 0 to 0.
    bar->setRange(0, std::max(0, rows - VisibleRows()));
    QAbstractItemView::updateGeometries();
}

// The distances come from the scroll bar and so count rows, not pixels; the viewport is repainted
// instead of being shifted by them.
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
    // Told only with the focus, so a selection made by the program doesn't pull a screen reader
    // away from another control; focusInEvent reports the current entry later.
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
            // Asked again because the focus or the list can have changed before the queued call
            // runs.
            if (hasFocus() && currentIndex().isValid())
                Tell(QAccessible::Focus, currentIndex().row());
        },
        Qt::QueuedConnection);
}

void PublishListViews(QWidget* window) {
    if (window == nullptr) {
        // A dialog owned by another window is reached twice, here and through findChildren; the
        // second Publish() finds nothing marked and does nothing.
        for (QWidget* top : QApplication::topLevelWidgets()) PublishListViews(top);
        return;
    }
    // ListView has no meta-object of its own: other item views (a file
    // dialog's) would pass a qobject_cast.
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        if (auto* list = dynamic_cast<ListView*>(view)) list->Publish();
    }
}
