// F3 and Shift+F3: the next or previous entry that dictionary words spell
// wholly, from anywhere in the dialog.

#include "keypad_dlg.h"
#include "modal_ui.h"

void CKeypadDlg::OnNextWord() {
    FindWord(true);
}

void CKeypadDlg::OnPreviousWord() {
    FindWord(false);
}

void CKeypadDlg::FindWord(bool forward) {
    const int found = m_listWords.Find(m_lstResults, m_lstResults.GetCurSel(), forward);
    if (found == CListBox::LB_ERR) {
        MessageBeep(MB_OK);
        return;
    }
    m_lstResults.SetCurSel(found);
}
