/*
 * Shows a table whose cells come from a callback, with controls around it that report to
 * handlers_. The dialog neither filters nor orders: typed text, header clicks and choices are only
 * passed on, and the table shows the row count and cell function last given to SetRows. SetBusy
 * switches the progress bar, Cancel and a timer that polls the progress handler. Each handler is
 * tested before it is called, so it may be empty.
 */
#include "table_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "control_text.h"
#include "tool_window.h"

// Count and function change together inside the reset, so the view never asks the new function for
// rows of the old count. The function is kept until the next call, and whatever it refers to must
// stay valid that long.
void CellsModel::SetRows(std::size_t count, TableWindow::Cell cell) {
    beginResetModel();
    count_ = count;
    cell_ = std::move(cell);
    endResetModel();
}

int CellsModel::rowCount(const QModelIndex& parent) const {
    // A view takes rows as an int: more than it can count are not shown.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(count_, INT_MAX));
}

int CellsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CellsModel::data(const QModelIndex& index, int role) const {
    // Before the first SetRows there is no cell function, and calling an empty std::function would
    // throw.
    if (!index.isValid() || !cell_ || index.row() >= rowCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    // Nothing is cached: the function runs again on each request, for painting as well as for
    // measuring columns, so it should be quick.
    return ToQString(cell_(static_cast<std::size_t>(index.row()), index.column()));
}

QVariant CellsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    // value() gives an empty title for a section past the last column.
    if (orientation == Qt::Horizontal) return columns_.value(section);
    return section + 1;
}

// SetBusy and UpdateButtons come last because they use the progress bar, timer, table and buttons
// created above them.
TableDialog::TableDialog(QWidget* owner, const TableWindowText& text,
                         TableWindow::Handlers handlers)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      handlers_(std::move(handlers)) {
    setWindowTitle(ToQString(text.title));
    setAccessibleName(ToQString(text.title));
    setModal(false);
    setAcceptDrops(true);

    auto* choiceRow = new QHBoxLayout;
    for (int c = 0; c < static_cast<int>(text.choices.size()); ++c) {
        const RowsWindowChoice& choice = text.choices[static_cast<std::size_t>(c)];
        // The captured c is the same index that Choice() and SetChoice() take.
        choices_.push_back(AddChoice(*this, *choiceRow, ToQString(choice.name),
                                     ToQString(choice.label), ToQStrings(choice.options),
                                     [this, c](int option) {
                                         if (handlers_.choice) handlers_.choice(c, option);
                                     }));
    }
    choiceRow->addStretch();

    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(ToQString(text.findLabel), this);
    find_ = new QLineEdit(this);
    find_->setObjectName("find");
    find_->setAccessibleName(PlainName(ToQString(text.findLabel)));
    find_->setClearButtonEnabled(true);
    findLabel->setBuddy(find_);
    // Each change of the text calls the handler at once, including the one made by the clear
    // button.
    connect(find_, &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (handlers_.find) handlers_.find(FromQString(typed));
    });
    findRow->addWidget(findLabel);
    findRow->addWidget(find_, 1);

    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setTextFormat(Qt::PlainText);  // numbers and file names are never markup
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* busyRow = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    // The progress handler's number is thus shown as a percentage.
    progress_->setRange(0, 100);
    progress_->setAccessibleName(PlainName(ToQString(text.title)) + " progress");
    cancel_ = new QPushButton(ToQString(text.cancel), this);
    cancel_->setObjectName("cancel");
    cancel_->setAutoDefault(false);  // Enter never cancels a ranking
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (handlers_.cancel) handlers_.cancel();
    });
    busyRow->addWidget(progress_, 1);
    busyRow->addWidget(cancel_);
    ticker_ = new QTimer(this);
    // Progress is polled ten times a second, and only while SetBusy(true) holds.
    ticker_->setInterval(100);
    connect(ticker_, &QTimer::timeout, this, [this] {
        if (handlers_.progress) progress_->setValue(handlers_.progress());
    });

    model_ = new CellsModel(ToQStrings(text.columns), this);
    table_ = new QTableView(this);
    table_->setObjectName("table");
    table_->setModel(model_);
    table_->setAccessibleName(ToQString(text.tableName));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setTabKeyNavigation(false);  // Tab leaves the table, as in every list
    table_->verticalHeader()->setVisible(false);
    // Rows of one height, known without asking: a million rows scroll at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The header only reports clicks. The view's own sorting stays off, since it would call the
    // model's sort(), which CellsModel does not override.
    table_->horizontalHeader()->setSectionsClickable(true);
    table_->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 shows no arrow, matching sortColumn_ before the first click.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Sort(column); });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    auto* copy = new QAction(table_);
    copy->setShortcut(QKeySequence::Copy);
    // Limited to the table's own focus, so that copying and pasting in the find field still work
    // on its text.
    copy->setShortcutContext(Qt::WidgetShortcut);
    // Same action as the first button, but the shortcut does not check whether that button is
    // enabled.
    connect(copy, &QAction::triggered, this, [this] {
        if (handlers_.action) handlers_.action(0);
    });
    table_->addAction(copy);
    // Numbers pasted into the table make a list.
    auto* paste = new QAction(table_);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, [this] {
        // A clipboard without text gives an empty string, and the handler is called with it all
        // the same.
        if (handlers_.pasted) handlers_.pasted(FromQString(QApplication::clipboard()->text()));
    });
    table_->addAction(paste);

    auto* buttons = new QHBoxLayout;
    for (std::size_t a = 0; a < text.actions.size(); ++a) {
        auto* button = new QPushButton(ToQString(text.actions[a]), this);
        // Push buttons in a dialog are auto-default unless told otherwise. Turned off on all of
        // them, Enter in the find field presses none.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, a] {
            if (handlers_.action) handlers_.action(static_cast<int>(a));
        });
        buttons->addWidget(button);
        actions_.push_back(button);
    }
    buttons->addStretch();
    auto* close = new QPushButton(ToQString(text.close), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(findRow);
    layout->addWidget(status_);
    layout->addLayout(busyRow);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons);

    const QFontMetrics metrics = fontMetrics();
    resize(QSize(metrics.averageCharWidth() * 90, metrics.height() * 28)
               .expandedTo(minimumSizeHint()));
    SetBusy(false);
    UpdateButtons();
}

void TableDialog::SetStatus(const QString& text) {
    status_->setText(text);
}

void TableDialog::SetBusy(bool busy) {
    progress_->setVisible(busy);
    cancel_->setVisible(busy);
    if (busy) {
        // Without this the bar would show the previous run's last value until the first tick, 100
        // ms later.
        progress_->setValue(0);
        ticker_->start();
    } else {
        ticker_->stop();
    }
}

void TableDialog::SetRows(std::size_t count, TableWindow::Cell cell) {
    model_->SetRows(count, std::move(cell));
    if (model_->rowCount() > 0) {
        // The Rows flag extends the selection from the first cell to the whole row, as a click
        // does.
        table_->selectionModel()->setCurrentIndex(
            model_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table_->scrollToTop();
    }
    // The last column is left out because it stretches over the remaining width. In a long table
    // Qt measures only a limited number of rows, so the cell function is not called for all of
    // them.
    for (int c = 0; c + 1 < model_->columnCount(); ++c) table_->resizeColumnToContents(c);
    // The model reset cleared the selection without a signal, so an empty table needs this call to
    // disable the first button.
    UpdateButtons();
}

// Selected rows can arrive in the order they were picked; sorting puts them in table order.
// Clicking row 7 and then adding row 2 gives 2, 7.
std::vector<std::size_t> TableDialog::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TableDialog::Choice(int choice) const {
    if (choice < 0 || static_cast<std::size_t>(choice) >= choices_.size()) return 0;
    return choices_[static_cast<std::size_t>(choice)]->currentIndex();
}

void TableDialog::SetChoice(int choice, int option) {
    if (choice < 0 || static_cast<std::size_t>(choice) >= choices_.size()) return;
    // Setting the index from code does not emit activated, the signal AddChoice connects, so the
    // choice handler is not called.
    choices_[static_cast<std::size_t>(choice)]->setCurrentIndex(option);
}

// A new column starts ascending and a repeated click flips it: column 2 gives ascending, column 2
// again descending, then column 0 ascending. SetRows leaves this state alone, so the arrow
// survives new rows.
void TableDialog::Sort(int column) {
    descending_ = column == sortColumn_ ? !descending_ : false;
    sortColumn_ = column;
    table_->horizontalHeader()->setSortIndicator(
        column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (handlers_.sort) handlers_.sort(column, descending_);
}

void TableDialog::UpdateButtons() {
    // Copy needs a selected row; the others act on the window.
    if (!actions_.empty()) actions_.front()->setEnabled(table_->selectionModel()->hasSelection());
}

void TableDialog::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Exactly one local path is accepted. Only the URL is looked at, so a folder passes too.
    // Without acceptance here Qt sends no drop event.
    if (urls.size() == 1 && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TableDialog::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    // The handler gets a plain file path, not the URL.
    if (handlers_.dropped) handlers_.dropped(FromQString(urls.front().toLocalFile()));
}
