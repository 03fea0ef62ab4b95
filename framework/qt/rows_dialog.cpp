/*
 * Builds a modeless dialog whose list paints several text columns from a model with one item per
 * row. The columns share one geometry: MeasureColumns stores natural widths in widths_, and at
 * paint time both the delegate and the header turn them into positions through ColumnEdges, which
 * keeps titles above their cells. New rows enter through RowsDialog::SetRows, which fills the
 * model, measures again, selects the first row and repaints, in that order. What the user does
 * leaves through handlers_, where each callback may be empty and is tested before it is called.
 */
#include "rows_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "tool_window.h"

namespace {

constexpr int kPad = 6;  // around each cell's text

// Draws a row's cells in the dialog's columns.
class CellsDelegate : public QStyledItemDelegate {
  public:
    // Holds the dialog by reference, so it must not outlive it. The list is its parent and the
    // dialog owns the list.
    CellsDelegate(const RowsDialog& dialog, QObject* parent)
        : QStyledItemDelegate(parent), dialog_(dialog) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // initStyleOption has filled in the first cell as the item's text. Emptied here, the item
        // still gets its background and selection from the style, but the first cell is not drawn
        // twice.
        item.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        // The colour group is fixed to Normal, so the text keeps its colour when the window is
        // inactive.
        painter->setPen(option.palette.color(
            QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
        const std::vector<int> edges = dialog_.ColumnEdges(option.rect.width());
        for (std::size_t c = 0; c + 1 < edges.size(); ++c) {
            // A row with fewer cells than there are columns yields an invalid variant here, which
            // turns into an empty string and leaves the column blank.
            const QString text = index.data(RowsModel::CellRole + static_cast<int>(c)).toString();
            // Edges are relative to the row, hence the added left. With edges 0 and 50 and a
            // padding of 6, the text starts 6 pixels in and has 50 - 12 = 38 pixels before it is
            // elided.
            const QRect cell(option.rect.left() + edges[c] + kPad, option.rect.top(),
                             edges[c + 1] - edges[c] - 2 * kPad, option.rect.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(text, Qt::ElideRight, cell.width()));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The height does not depend on the row, which setUniformItemSizes on the list relies on.
        return {option.rect.width(), option.fontMetrics.height() + kPad};
    }

  private:
    const RowsDialog& dialog_;
};

// The column titles above the list, at the list's columns.
class ColumnHeader : public QWidget {
  public:
    ColumnHeader(const RowsDialog& dialog, QStringList titles, QWidget* parent)
        : QWidget(parent), dialog_(dialog), titles_(std::move(titles)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // A width of 0 leaves the dialog's width to the other widgets; the fixed vertical policy holds
    // the header to this height.
    QSize sizeHint() const override { return {0, fontMetrics().height() + kPad}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QWidget* viewport = dialog_.List()->viewport();
        // The viewport starts inside the list's frame, not at the header's own left edge. Mapping
        // it to the dialog and taking off x() gives its left edge in the header's coordinates.
        // This works because the dialog is the header's parent.
        const int left = viewport->mapTo(&dialog_, QPoint(0, 0)).x() - x();
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        // The viewport's width, not the header's, is used so that a vertical scroll bar narrows
        // titles and cells alike.
        const std::vector<int> edges = dialog_.ColumnEdges(viewport->width());
        for (std::size_t c = 0;
             c < static_cast<std::size_t>(titles_.size()) && c + 1 < edges.size(); ++c) {
            const QRect cell(left + edges[c] + kPad, 0, edges[c + 1] - edges[c] - 2 * kPad,
                             height());
            const QString& title = titles_[static_cast<qsizetype>(c)];
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             painter.fontMetrics().elidedText(title, Qt::ElideRight, cell.width()));
        }
    }

  private:
    const RowsDialog& dialog_;
    QStringList titles_;
};

}  // namespace

void RowsModel::SetRows(std::vector<RowsDialogRow> rows) {
    // The reset makes views drop their selection and current index, so RowsDialog::SetRows has to
    // select a row afterwards.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const RowsDialogRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // value(0) gives an empty string for a row without cells, where an index would be out
            // of range.
            return row.cells.value(0);
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            return row.description;
        default:
            break;
    }
    // Cell roles end with the row's own cells: with three cells, CellRole + 2 gives the last one
    // and CellRole + 3 falls through to an empty variant.
    if (role >= CellRole && role < CellRole + row.cells.size()) return row.cells[role - CellRole];
    return {};
}

RowsDialog::RowsDialog(QWidget* owner, const Texts& texts, Handlers handlers)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      handlers_(std::move(handlers)),
      columns_(texts.columns) {
    setWindowTitle(texts.title);
    setAccessibleName(texts.title);
    setModal(false);

    auto* choiceRow = new QHBoxLayout;
    for (int c = 0; c < static_cast<int>(texts.choices.size()); ++c) {
        const ChoiceText& choice = texts.choices[static_cast<std::size_t>(c)];
        // The captured c is the position in texts.choices, the same number that Choice() takes.
        choices_.push_back(AddChoice(*this, *choiceRow, choice.name, choice.label, choice.options,
                                     [this, c](int option) {
                                         if (handlers_.choice) handlers_.choice(c, option);
                                     }));
    }
    choiceRow->addStretch();

    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setTextFormat(Qt::PlainText);  // numbers and file names are never markup
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    model_ = new RowsModel(this);
    list_ = new QListView(this);
    list_->setObjectName("rows");
    list_->setModel(model_);
    list_->setItemDelegate(new CellsDelegate(*this, list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No sideways scrolling is needed, as ColumnEdges shrinks the columns to the viewport's width.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setAccessibleName(texts.listName);
    // Enter acts on the row itself, before the dialog's default button sees it.
    list_->installEventFilter(this);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { Act(0); });
    // This must come after setModel, which gives the list a new selection model.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    auto* copy = new QAction(list_);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the list itself has the focus, so text selected in the status
    // label can still be copied from there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { Act(0); });
    list_->addAction(copy);
    header_ = new ColumnHeader(*this, texts.columns, this);

    auto* buttons = new QHBoxLayout;
    for (int a = 0; a < texts.actions.size(); ++a) {
        auto* button = new QPushButton(texts.actions[a], this);
        connect(button, &QPushButton::clicked, this, [this, a] { Act(a); });
        buttons->addWidget(button);
        actions_.push_back(button);
    }
    buttons->addStretch();
    auto* close = new QPushButton(texts.close, this);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(close);

    auto* listBox = new QVBoxLayout;
    listBox->setSpacing(0);
    listBox->addWidget(header_);
    listBox->addWidget(list_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addWidget(status_);
    layout->addLayout(listBox, 1);
    layout->addLayout(buttons);

    // Tab order: the list first, where the work is; then the buttons, the choices.
    setTabOrder(list_, actions_.empty() ? close : actions_.front());
    // previous is the end of the chain so far, and each call puts one widget right behind it, so
    // the pairs must be linked in order. With two actions and one choice the result is list, first
    // action, second action, Close, choice.
    QWidget* previous = actions_.empty() ? close : actions_.front();
    for (std::size_t a = 1; a < actions_.size(); ++a) {
        setTabOrder(previous, actions_[a]);
        previous = actions_[a];
    }
    setTabOrder(previous, close);
    previous = close;
    for (QComboBox* box : choices_) {
        setTabOrder(previous, box);
        previous = box;
    }

    const QFontMetrics metrics = fontMetrics();
    // No smaller than the layout needs (the choices' row is wide): the window
    // is placed by this size before it is first shown.
    resize(QSize(metrics.averageCharWidth() * 66, metrics.height() * 18)
               .expandedTo(minimumSizeHint()));
    // With no rows yet only the titles count, but widths_ gets its entry for each column before
    // the first paint.
    MeasureColumns();
    UpdateButtons();
    list_->setFocus();
    // finished follows reject(), which the Close button, Escape and the title bar's close button
    // all lead to, so one connection covers them.
    connect(this, &QDialog::finished, this, [this] {
        if (handlers_.closed) handlers_.closed();
    });
}

bool RowsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            Act(0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RowsDialog::SetStatus(const QString& text) {
    status_->setText(text);
}

// The model comes first, because MeasureColumns reads its rows.
void RowsDialog::SetRows(std::vector<RowsDialogRow> rows) {
    model_->SetRows(std::move(rows));
    MeasureColumns();
    if (model_->rowCount() > 0) {
        list_->selectionModel()->setCurrentIndex(model_->index(0),
                                                 QItemSelectionModel::ClearAndSelect);
        list_->scrollToTop();
    }
    // A model reset clears the selection without emitting selectionChanged. When the new list is
    // empty, only this call disables the buttons.
    UpdateButtons();
    // The header does not listen to the model, so it must be told to repaint at the new column
    // widths.
    header_->update();
    list_->viewport()->update();
}

// Returns -1 when nothing is selected; in single selection mode the front index is the only one.
int RowsDialog::SelectedRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

int RowsDialog::Choice(int choice) const {
    // An unknown choice reads as option 0.
    if (choice < 0 || static_cast<std::size_t>(choice) >= choices_.size()) return 0;
    return choices_[static_cast<std::size_t>(choice)]->currentIndex();
}

// Return and the Copy shortcut come here without passing a button's enabled state, so on an empty
// list the handler gets row -1.
void RowsDialog::Act(int action) {
    if (handlers_.action) handlers_.action(action, SelectedRow());
}

void RowsDialog::UpdateButtons() {
    const bool any = SelectedRow() >= 0;
    for (QPushButton* button : actions_) button->setEnabled(any);
}

// Titles are measured in bold, as the header paints them, and cells in the plain font. A title of
// 40 pixels over a widest cell of 55 gives 55 + 12 = 67. Each cell of each row is measured, so the
// cost grows with the list.
void RowsDialog::MeasureColumns() {
    const QFontMetrics metrics = fontMetrics();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    widths_.assign(static_cast<std::size_t>(columns_.size()), 0);
    for (int c = 0; c < columns_.size(); ++c) {
        int widest = boldMetrics.horizontalAdvance(columns_[c]);
        for (const RowsDialogRow& row : model_->rows())
            widest = std::max(widest, metrics.horizontalAdvance(row.cells.value(c)));
        widths_[static_cast<std::size_t>(c)] = widest + 2 * kPad;
    }
}

// Widths of 100, 60 and 40 total 200. At a width of 300 the edges are 0, 100, 160, 300; at 100 the
// first two columns halve and the edges are 0, 50, 80, 100. The last column's own width counts
// only towards the total. There is one more edge than columns.
std::vector<int> RowsDialog::ColumnEdges(int width) const {
    std::vector<int> edges{0};
    long total = 0;
    for (int w : widths_) total += w;
    for (std::size_t c = 0; c + 1 < widths_.size(); ++c) {
        const long w = total > width ? widths_[c] * static_cast<long>(width) / total : widths_[c];
        edges.push_back(edges.back() + static_cast<int>(w));
    }
    edges.push_back(std::max(width, edges.back()));
    return edges;
}
