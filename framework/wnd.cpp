#include "wnd.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include "data_exchange.h"
#include "dialog.h"
#include "modal_ui.h"
#include "qt_controls.h"
#include "string_table.h"
#include "win_app.h"

namespace {
int g_waitCursorDepth = 0;
}  // namespace

int WaitCursorDepth() {
    return g_waitCursorDepth;
}

bool CCmdTarget::OnCmdMsg(UINT, UINT, int) {
    return false;
}

void CCmdTarget::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++g_waitCursorDepth;
}

void CCmdTarget::EndWaitCursor() {
    if (g_waitCursorDepth == 0) return;
    --g_waitCursorDepth;
    QApplication::restoreOverrideCursor();
}

int CWnd::GetDlgCtrlID() const {
    return widget_ ? widget_->property("tallamorId").toInt() : 0;
}

std::string CWnd::GetWindowText() const {
    return ControlText(widget_);
}

void CWnd::SetWindowText(std::string_view text) {
    SetControlText(widget_, text);
}

void CWnd::DoDataExchange(CDataExchange*) {}

namespace {
struct ExchangeStopped {};
}  // namespace

void CDataExchange::Fail() {
    throw ExchangeStopped{};
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeStopped&) {
        return FALSE;
    }
    return TRUE;
}

int CWnd::MessageBox(std::string_view text, std::string_view caption, UINT type) {
    if (CDialog* dialog = OwnerDialog()) dialog->PublishViews();
    MessageBoxRequest request{std::string(text), std::string(caption), type};
    if (request.caption.empty() && AfxGetApp() != nullptr)
        request.caption = AfxGetApp()->m_pszAppName;
    return GetModalUi().ShowMessageBox(request);
}

BOOL CWnd::PostMessage(UINT message, int, int) {
    if (message != WM_CLOSE || widget_ == nullptr) return FALSE;
    // A close request from the program ends a dialog as the close box does.
    QMetaObject::invokeMethod(
        widget_, [w = widget_] { w->close(); }, Qt::QueuedConnection);
    return TRUE;
}

BOOL CWnd::IsIconic() const {
    return widget_ != nullptr && widget_->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = {};
    if (widget_ != nullptr) {
        rect->right = widget_->width();
        rect->bottom = widget_->height();
    }
}

int AfxMessageBox(std::string_view text, UINT type) {
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd != nullptr) {
        if (CDialog* dialog = app->m_pMainWnd->OwnerDialog()) dialog->PublishViews();
    }
    MessageBoxRequest request{std::string(text), app ? app->m_pszAppName : std::string(), type};
    return GetModalUi().ShowMessageBox(request);
}

int AfxMessageBox(UINT stringId, UINT type) {
    return AfxMessageBox(LoadStringResource(static_cast<int>(stringId)), type);
}
