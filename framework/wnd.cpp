#include "wnd.h"

#include <QMetaObject>
#include <QWidget>

#include "control_text.h"
#include "list_view.h"
#include "modal_ui.h"
#include "win_app.h"

int CWnd::GetDlgCtrlID() const {
    return ControlId(widget_);
}

std::string CWnd::GetWindowText() const {
    return ControlText(widget_);
}

void CWnd::SetWindowText(std::string_view text) {
    SetControlText(widget_, text);
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(std::string_view text, std::string_view caption, UINT type) {
    if (widget_ != nullptr) PublishListViews(widget_->window());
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
