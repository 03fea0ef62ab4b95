#include "table_window.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

#include "control_text.h"
#include "own_caption.h"
#include "rows_dialog.h"
#include "table_dialog.h"
#include "tool_window.h"
#include "wnd.h"

struct TableWindow::Impl {
    TableWindowText text;
    Handlers handlers;
    QPointer<TableDialog> dialog;  // gone with its owner
    bool placed = false;           // placed beside its owner once
    std::size_t count = 0;         // the rows set before the window was made
    Cell cell;
};

TableWindow::TableWindow(TableWindowText text, Handlers handlers)
    : impl_(std::make_unique<Impl>()) {
    impl_->text = std::move(text);
    impl_->handlers = std::move(handlers);
}

TableWindow::~TableWindow() {
    delete impl_->dialog;
}

void TableWindow::Open(CWnd& owner) {
    QWidget* ownerWindow = owner.GetSafeHwnd() ? owner.GetSafeHwnd()->window() : nullptr;
    if (ownerWindow == nullptr) return;
    TableDialog* dialog = impl_->dialog;
    if (dialog == nullptr || dialog->parentWidget() != ownerWindow) {
        delete dialog;
        dialog = new TableDialog(ownerWindow, impl_->text, impl_->handlers);
        if (OwnCaptions()) UseOwnCaption(*dialog);
        impl_->dialog = dialog;
        impl_->placed = false;
        if (impl_->cell) dialog->SetRows(impl_->count, impl_->cell);
    }
    ShowBeside(*dialog, *ownerWindow, impl_->placed);
    dialog->Table()->setFocus();
}

bool TableWindow::IsOpen() const {
    return impl_->dialog != nullptr && impl_->dialog->isVisible();
}

void TableWindow::Close() {
    if (impl_->dialog != nullptr) impl_->dialog->hide();
}

void TableWindow::SetStatus(std::string_view text) {
    if (impl_->dialog != nullptr) impl_->dialog->SetStatus(ToQString(text));
}

void TableWindow::SetBusy(bool busy) {
    if (impl_->dialog != nullptr) impl_->dialog->SetBusy(busy);
}

void TableWindow::SetRows(std::size_t count, Cell cell) {
    impl_->count = count;
    impl_->cell = std::move(cell);
    if (impl_->dialog != nullptr) impl_->dialog->SetRows(impl_->count, impl_->cell);
}

std::vector<std::size_t> TableWindow::SelectedRows() const {
    return impl_->dialog != nullptr ? impl_->dialog->SelectedRows() : std::vector<std::size_t>{};
}

int TableWindow::Choice(int choice) const {
    return impl_->dialog != nullptr ? impl_->dialog->Choice(choice) : 0;
}

void TableWindow::SetChoice(int choice, int option) {
    if (impl_->dialog != nullptr) impl_->dialog->SetChoice(choice, option);
}

void TableWindow::ShowText(std::string_view title, std::string_view text) {
    if (impl_->dialog == nullptr) return;
    auto* window = new QDialog(impl_->dialog);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(ToQString(title));
    window->setObjectName("text");
    auto* view = new QPlainTextEdit(window);
    view->setReadOnly(true);
    view->setPlainText(ToQString(text));
    view->setAccessibleName(ToQString(title));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    window->resize(impl_->dialog->width() * 3 / 4, impl_->dialog->height() / 2);
    window->show();
    view->setFocus();
}
