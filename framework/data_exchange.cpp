/*
 * Moves values between a dialog's fields and its controls. UpdateData runs the class's
 * DoDataExchange, whose DDX calls each look up their control and copy one way or the other, as
 * m_bSaveAndValidate says. Input that fails validation throws ExchangeStopped, which skips the
 * remaining calls and makes UpdateData return FALSE.
 */
#include "data_exchange.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <QAbstractButton>

#include "dialog.h"
#include "win_app.h"
#include "wnd.h"

namespace {

// Thrown by Fail, caught by UpdateData.
struct ExchangeStopped {};

CWnd* Control(CDataExchange* pDX, int id) {
    CDialog* dialog = pDX->m_pDlgWnd->OwnerDialog();
    return dialog ? dialog->GetDlgItem(id) : nullptr;
}

// A whole decimal integer with optional blanks around it and a sign.
bool ParseInt(const std::string& text, int& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(begin, &end, 10);
    // Where long is wider than int, 3000000000 gets through strtol and is stopped by the INT_MAX
    // test. Text without digits leaves end at begin.
    if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

void CDataExchange::Fail() {
    throw ExchangeStopped{};
}

// Nothing is rolled back on FALSE: fields copied before the failing one keep their new values.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeStopped&) {
        return FALSE;
    }
    return TRUE;
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // A wrapper that already has a window is left alone, so repeated exchanges attach and track it
    // once.
    if (control.GetSafeHwnd() != nullptr) return;
    CWnd* item = Control(pDX, id);
    if (item != nullptr) control.Attach(item->GetSafeHwnd());
    if (CDialog* dialog = pDX->m_pDlgWnd->OwnerDialog()) dialog->TrackAttached(control);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    CWnd* item = Control(pDX, id);
    if (item == nullptr) return;
    if (!pDX->m_bSaveAndValidate) {
        item->SetWindowText(std::to_string(value));
        return;
    }
    int parsed = 0;
    if (!ParseInt(item->GetWindowText(), parsed)) {
        AfxMessageBox("Please enter an integer.");
        // Never returns, so value keeps its old number when the text is not an integer.
        pDX->Fail();
    }
    value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    CWnd* item = Control(pDX, id);
    if (item == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = item->GetWindowText();
    } else {
        item->SetWindowText(value);
    }
}

void DDX_Check(CDataExchange* pDX, int id, BOOL& value) {
    CWnd* item = Control(pDX, id);
    // A control that is missing or is no button gives null here, and the field is left unchanged.
    auto* button = item ? qobject_cast<QAbstractButton*>(item->GetSafeHwnd()) : nullptr;
    if (button == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = button->isChecked() ? 1 : 0;
        return;
    }
    // 7 becomes 0 in the field itself, while 2 stays 2 but shows as unchecked, so the next
    // exchange in turns it into 0.
    if (value < 0 || value > 2) value = 0;
    // An indeterminate state (2) has no look of its own on a push-like box.
    button->setChecked(value == 1);
}
