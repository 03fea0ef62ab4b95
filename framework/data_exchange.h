#pragma once
// Data exchange between a dialog's fields and its controls.
// Out (fields to controls) and in (controls to fields) use the same list.

#include <string>

#include "win_types.h"

class CWnd;

class CDataExchange {
  public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // Stops the exchange after a validation message; UpdateData returns FALSE.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;  // TRUE: controls to fields
    CWnd* m_pDlgWnd;
};

// Attaches control to the dialog's control id on the first exchange.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Out: decimal text. In: parses a decimal integer; other text says
// "Please enter an integer." and stops the exchange.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// In: 0 or 1 from the box. Out: a value outside 0..2 becomes 0 first.
void DDX_Check(CDataExchange* pDX, int id, BOOL& value);
