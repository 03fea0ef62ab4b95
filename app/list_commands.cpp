// Clear, the Upper Case Results toggle and About.

#include "about_info.h"
#include "ascii_case.h"
#include "keypad_dlg.h"

void CKeypadDlg::OnClear() {
    m_edtNumber.SetWindowText("");
    m_lstResults.ResetContent();
    m_listWords.Forget();
    m_nPermutations = 0;
    m_strPermuted.clear();
    // No exchange in first: option boxes without a handler go back to their
    // state as last read.
    UpdateData(FALSE);
}

void CKeypadDlg::OnUpperCase() {
    UpdateData(TRUE);
    BeginWaitCursor();
    // Re-case each entry in place: delete it and insert it at the same index.
    std::string text;
    for (int i = 0; i < m_lstResults.GetCount(); ++i) {
        m_lstResults.GetText(i, text);
        m_lstResults.DeleteString(i);
        if (m_bUpperCase) {
            tallamor::ToUpperAscii(text);
        } else {
            tallamor::ToLowerAscii(text);
        }
        m_lstResults.InsertString(i, text);
    }
    EndWaitCursor();
}

void CKeypadDlg::OnAbout() {
    std::string text;
    text.append(kAuthorName).append("\r\n\r\n");
    text.append(kWorkEmail).append("\r\n");
    text.append(kSecondEmail).append("\r\n").append(kWebPage).append("\r\n\r\n");
    text.append(kOrganisation).append("\r\n");
    text.append(kTelephone).append("\r\n");
    MessageBox(text, "Tallamor", MB_OK | MB_ICONINFORMATION);
}
