#pragma once
// Private to the framework: the list box's widget. A view of our own over a
// model of our own, because Qt's list view lays out every row (seconds for
// millions). Rows have one height, so the view lays out nothing: the scroll
// bar counts rows and only the visible rows are ever asked for.
//
// The program changes the model's store directly (CListBox) and marks it
// changed; the view shows the changes when published, once per handler.

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <functional>
#include <string>
#include <string_view>

#include "entry_marks.h"
#include "list_store.h"

// The list box's model: a view over a ListStore, told of changes in one go.
class ListModel : public QAbstractListModel {
  public:
    // How an entry is drawn and described; plain text by default.
    using Marker = std::function<EntryMarks(std::string_view entry)>;

    ListModel(QObject* parent, bool sorted) : QAbstractListModel(parent), sorted_(sorted) {}
    ListStore& store() { return store_; }
    // LBS_SORT: entries added go to their sorted place.
    bool sorted() const { return sorted_; }
    void MarkChanged() { changed_ = true; }
    // Takes the marked changes: a new count resets the model. True when
    // anything changed.
    bool Publish();
    void SetMarker(Marker marker) { marker_ = std::move(marker); }
    // The marks of the entry at row; none without a marker.
    EntryMarks MarksAt(int row) const;
    bool HasMarker() const { return static_cast<bool>(marker_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The entry's text (display and accessible text) and its description
    // (accessible description and tooltip).
    QVariant data(const QModelIndex& index, int role) const override;
    // The view asks for the index of every row when it lays out the list;
    // this skips the two virtual calls of QAbstractListModel's version.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;

  private:
    ListStore store_;
    bool sorted_ = false;
    int published_ = 0;
    bool changed_ = false;
    Marker marker_;
};

// The list box's view with its own model. CListBox finds the model through
// the view's exact type (hence final): a qobject_cast and model() cost more
// than adding an entry.
class ListView final : public QAbstractItemView {
  public:
    ListView(QWidget* parent, bool sorted);
    ListModel& listModel() const { return *model_; }
    // Shows the changes made to the model since the last call.
    void Publish();
    // Commands of the dialog that the list's menu offers too (next and
    // previous found entry), after its own Copy.
    void SetMenuActions(QList<QAction*> actions) { menuActions_ = std::move(actions); }
    // The entry at row, selected and current, scrolled into view; -1 clears.
    void SelectRow(int row);

    // Rows [TopRow(), TopRow() + VisibleRows()) fill the viewport.
    int TopRow() const;
    int VisibleRows() const;  // rows that fit whole, at least 1

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    // Screen readers follow the current row and the selection.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    int RowHeight() const;
    // Tells a screen reader, if one listens, of an event about row.
    void Tell(QAccessible::Event type, int row);
    // The entry's text with its marks: background, bold runs, colour.
    void PaintMarked(QPainter& painter, const QStyleOptionViewItem& option, int row);
    void CopyCurrent();

    ListModel* model_;  // a child of the view
    int rowHeight_ = 0;
    QAction* copy_;  // Ctrl+C while the list has the focus
    QList<QAction*> menuActions_;
};

// Publishes every list view of window, or of every window when nullptr: the
// lists show what they hold before a message box appears.
void PublishListViews(QWidget* window = nullptr);
