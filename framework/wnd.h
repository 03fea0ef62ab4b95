#pragma once
// CWnd: a window or control of a dialog. Holds the platform widget and gives
// the program text access, data exchange, message boxes and posted messages.

#include <string>
#include <string_view>

#include "cmd_target.h"

class QWidget;
class CDataExchange;
class CDialog;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class CWnd : public CCmdTarget {
  public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The platform widget; nullptr while not attached.
    QWidget* GetSafeHwnd() const { return widget_; }
    void Attach(QWidget* widget) { widget_ = widget; }
    int GetDlgCtrlID() const;

    std::string GetWindowText() const;
    void GetWindowText(std::string& text) const { text = GetWindowText(); }
    void SetWindowText(std::string_view text);

    // TRUE: controls to fields; FALSE: fields to controls. FALSE when a field
    // failed validation (the user was told why). Defined with the exchange
    // routines, in data_exchange.cpp.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // A modal box owned by this window; no caption: the application's name.
    int MessageBox(std::string_view text, std::string_view caption = {}, UINT type = MB_OK);

    // Queues a message; only WM_CLOSE is supported.
    BOOL PostMessage(UINT message, int wParam = 0, int lParam = 0);

    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;

    // The dialog this window is, or belongs to.
    virtual CDialog* OwnerDialog() const { return nullptr; }

  protected:
    QWidget* widget_ = nullptr;
};
