#pragma once
// Private to the framework: the Qt widgets behind the controls.

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <string_view>

#include "list_store.h"

class CDialog;
struct DialogTemplate;

QString ToQString(std::string_view text);
std::string FromQString(const QString& text);

// The whole text of a control as the program sees it, and setting it.
std::string ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, std::string_view text);

// The entry field: Enter goes to the dialog (its default button), Tab moves
// the focus, and only the user's edits raise the change notification.
// The user can enter at most kTextLimit characters; longer pastes are cut
// there. Text the program sets is not limited.
class NumberEdit : public QPlainTextEdit {
  public:
    static constexpr qsizetype kTextLimit = 32767;

    explicit NumberEdit(QWidget* parent);
    void SetTextQuietly(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // How many more characters the user may enter in place of the selection.
    qsizetype Room() const;
};

// A dialog button: its mnemonic (Alt+letter) clicks or toggles it at once
// and leaves the keyboard focus where it was, as a dialog manager does.
class DialogButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    bool event(QEvent* event) override;
};

// The list box's model: a view over a ListStore, told of changes in one go.
class ListModel : public QAbstractListModel {
  public:
    ListModel(QObject* parent, bool sorted) : QAbstractListModel(parent), sorted_(sorted) {}
    ListStore& store() { return store_; }
    // LBS_SORT: entries added go to their sorted place.
    bool sorted() const { return sorted_; }
    void MarkChanged() { changed_ = true; }
    // Takes the marked changes: a new count resets the model. True when
    // anything changed.
    bool Publish();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The view asks for the index of every row when it lays out the list;
    // this skips the two virtual calls of QAbstractListModel's version.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;

  private:
    ListStore store_;
    bool sorted_ = false;
    int published_ = 0;
    bool changed_ = false;
};

// The list box's view with its own model. Rows have one height, so the view
// lays out nothing: the scroll bar counts rows and only the visible rows are
// ever asked for (Qt's list view lays out every row, seconds for millions).
// CListBox finds the model through the view's exact type (hence final): a
// qobject_cast and model() cost more than adding an entry.
class ListView final : public QAbstractItemView {
  public:
    ListView(QWidget* parent, bool sorted);
    ListModel& listModel() const { return *model_; }
    // Shows the changes made to the model since the last call.
    void Publish();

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

  private:
    int RowHeight() const;
    int VisibleRows() const;  // rows that fit whole, at least 1
    int TopRow() const;

    ListModel* model_;  // a child of the view
    int rowHeight_ = 0;
};

// The dialog's window: builds the template's controls and routes their
// clicks and edits, Esc, the close box, F1 and painting to its CDialog.
class DialogWindow : public QDialog {
  public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate);
    QWidget* Control(int id) const;
    void PaintDefault();
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateControls(const DialogTemplate& dialogTemplate);

    CDialog& owner_;
    QPaintEvent* currentPaint_ = nullptr;
};
