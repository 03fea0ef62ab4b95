/*
 * Passes a program's texts, rows and handlers on to a RowsDialog, converting standard strings to
 * Qt's on the way. Open creates that dialog for the owner's window; until then, and after the
 * dialog has gone, the setters drop what they are given and the getters return fixed values. A
 * caller therefore opens the window first and fills it afterwards.
 */
#include "rows_window.h"

#include <QListView>
#include <QPointer>

#include "control_text.h"
#include "own_caption.h"
#include "rows_dialog.h"
#include "tool_window.h"
#include "wnd.h"

struct RowsWindow::Impl {
    // The texts and handlers are kept because Open may have to build the dialog a second time.
    RowsWindowText text;
    Handlers handlers;
    QPointer<RowsDialog> dialog;  // gone with its owner
    bool placed = false;          // placed beside its owner once
};

RowsWindow::RowsWindow(RowsWindowText text, Handlers handlers)
    : impl_(std::make_unique<Impl>(Impl{std::move(text), std::move(handlers), {}, false})) {}

RowsWindow::~RowsWindow() {
    // The QPointer is null when the owner has already destroyed the dialog, so nothing is deleted
    // twice.
    delete impl_->dialog;
}

void RowsWindow::Open(CWnd& owner) {
    QWidget* ownerWindow = owner.GetSafeHwnd() ? owner.GetSafeHwnd()->window() : nullptr;
    if (ownerWindow == nullptr) return;
    RowsDialog* dialog = impl_->dialog;
    // A dialog belonging to another window is replaced, and its rows, status and picked options go
    // with it. On null, delete does nothing.
    if (dialog == nullptr || dialog->parentWidget() != ownerWindow) {
        delete dialog;
        const RowsWindowText& t = impl_->text;
        RowsDialog::Texts texts{ToQString(t.title),    {},
                                ToQString(t.listName), ToQString(t.close),
                                ToQStrings(t.columns), ToQStrings(t.actions)};
        for (const RowsWindowChoice& choice : t.choices) {
            texts.choices.push_back(
                {ToQString(choice.name), ToQString(choice.label), ToQStrings(choice.options)});
        }
        dialog = new RowsDialog(
            ownerWindow, texts,
            {impl_->handlers.choice, impl_->handlers.action, impl_->handlers.closed});
        if (OwnCaptions()) UseOwnCaption(*dialog);
        impl_->dialog = dialog;
        impl_->placed = false;
    }
    ShowBeside(*dialog, *ownerWindow, impl_->placed);
    dialog->List()->setFocus();
}

bool RowsWindow::IsOpen() const {
    return impl_->dialog != nullptr && impl_->dialog->isVisible();
}

void RowsWindow::Close() {
    // Hiding keeps the dialog and its contents for the next Open.
    if (impl_->dialog != nullptr) impl_->dialog->hide();
}

void RowsWindow::SetStatus(std::string_view text) {
    if (impl_->dialog != nullptr) impl_->dialog->SetStatus(ToQString(text));
}

void RowsWindow::SetRows(std::vector<WindowRow> rows) {
    if (impl_->dialog == nullptr) return;
    std::vector<RowsDialogRow> shown;
    shown.reserve(rows.size());
    for (const WindowRow& row : rows)
        shown.push_back({ToQStrings(row.cells), ToQString(row.description)});
    impl_->dialog->SetRows(std::move(shown));
}

int RowsWindow::SelectedRow() const {
    return impl_->dialog != nullptr ? impl_->dialog->SelectedRow() : -1;
}

int RowsWindow::Choice(int choice) const {
    return impl_->dialog != nullptr ? impl_->dialog->Choice(choice) : 0;
}
