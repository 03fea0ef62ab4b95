/*
 * Runs a template's dialog on top of a DialogWindow. Create builds the window and one wrapper per
 * control, then runs OnInitDialog and shows the window. Commands from the window arrive at
 * SendCommand, which tries the message map first and DefaultCommand second, inside RunHandler.
 * DestroyWindow detaches the wrappers before the window goes.
 */
#include "dialog.h"

#include <QKeySequence>
#include <QWidget>
#include <new>

#include "control_text.h"
#include "dialog_window.h"
#include "list_view.h"
#include "own_caption.h"
#include "win_app.h"

// Only a reference to the template is kept, so the template must outlive the dialog.
CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd*) : template_(dialogTemplate) {}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
    if (!Create()) return -1;
    const int result = window_->exec();
    DestroyWindow();
    return result;
}

BOOL CDialog::Create() {
    window_ = std::make_unique<DialogWindow>(
        template_, DialogWindow::Handlers{[this](int id, UINT code) { SendCommand(id, code); },
                                          [this] { OnCancel(); }, [this] { SendPaint(); }});
    Attach(window_.get());
    items_.clear();
    for (const ControlTemplate& c : template_.controls) {
        auto item = std::make_unique<CWnd>();
        // A control without an id still gets a wrapper, attached to nothing, because GetDlgItem
        // relies on items_ and the template's controls having the same indexes.
        item->Attach(c.id != -1 ? window_->Control(c.id) : nullptr);
        items_.push_back(std::move(item));
    }

    BOOL focusFirst = FALSE;
    // If OnInitDialog throws a standard exception, RunHandler reports it, focusFirst stays FALSE
    // and the window is still shown.
    RunHandler([&] { focusFirst = OnInitDialog(); });
    if (focusFirst) {
        for (const ControlTemplate& c : template_.controls) {
            if ((c.style & WS_TABSTOP) && c.id != -1) {
                window_->Control(c.id)->setFocus();
                break;
            }
        }
    }
    if (OwnCaptions()) UseOwnCaption(*window_);
    window_->show();
    return TRUE;
}

void CDialog::DestroyWindow() {
    // The tracked wrappers belong to others and may live longer than the window, so they must drop
    // their pointers before window_ is reset.
    for (CWnd* control : attached_) control->Attach(nullptr);
    attached_.clear();
    items_.clear();
    Attach(nullptr);
    window_.reset();
}

void CDialog::EndDialog(int result) {
    if (window_) window_->done(result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When validation fails the dialog stays open, so the user can correct the entry.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::AddFindCommands(std::string_view nextText, std::string_view previousText) {
    if (window_) window_->AddFindCommands(ToQString(nextText), ToQString(previousText));
}

void CDialog::AddCommand(int id, std::string_view text, std::string_view keys) {
    if (window_) {
        window_->AddCommand(ToQString(text),
                            QKeySequence(ToQString(keys), QKeySequence::PortableText), id);
    }
}

CWnd* CDialog::GetDlgItem(int id) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (template_.controls[i].id == id) return items_[i].get();
    }
    return nullptr;
}

void CDialog::TrackAttached(CWnd& control) {
    attached_.push_back(&control);
}

void CDialog::SendCommand(int id, UINT code) {
    RunHandler([&] {
        if (!OnCmdMsg(WM_COMMAND, code, id)) DefaultCommand(id, code);
    });
}

// Handles what the message map left over: only clicks count, OK and Cancel go to their virtual
// methods, and other ids are offered to the application.
void CDialog::DefaultCommand(int id, UINT code) {
    if (code != BN_CLICKED) return;
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else if (CWinApp* app = AfxGetApp()) {
        app->OnCmdMsg(WM_COMMAND, code, id);  // e.g. ID_HELP
    }
}

void CDialog::SendPaint() {
    if (!OnCmdMsg(WM_PAINT, 0, 0)) Default();
}

void CDialog::Default() {
    if (window_) window_->PaintDefault();
}

void CDialog::RunHandler(const std::function<void()>& fn) {
    // Only cursors begun inside fn are ended. If the depth is 1 on entry and fn leaves it at 3,
    // two are ended and the outer handler keeps its own.
    const int waitDepth = WaitCursorDepth();
    ++handlerDepth_;
    try {
        fn();
    } catch (const std::bad_alloc&) {
        while (WaitCursorDepth() > waitDepth) EndWaitCursor();
        // Shown after the extra wait cursors are gone, so the message box does not appear under an
        // hourglass.
        AfxMessageBox("There is not enough memory to finish this command.", MB_ICONERROR);
    } catch (const std::exception& error) {
        while (WaitCursorDepth() > waitDepth) EndWaitCursor();
        AfxMessageBox(error.what(), MB_ICONERROR);
    }
    while (WaitCursorDepth() > waitDepth) EndWaitCursor();
    --handlerDepth_;
    // A handler run inside another leaves this to the outermost one, so the views are not
    // refreshed from half-finished data.
    if (handlerDepth_ == 0) PublishViews();
}

void CDialog::PublishViews() {
    if (window_) PublishListViews(window_.get());
}
