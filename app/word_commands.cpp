// Words and Number: the two commands around the keypad engine.

#include <new>

#include "keypad_dlg.h"
#include "keypad_engine.h"
#include "words_limit.h"

using namespace tallamor;

void CKeypadDlg::OnWords() {
    UpdateData(TRUE);
    const std::string text = m_edtNumber.GetWindowText();
    switch (const NumberTextVerdict verdict = CheckNumberText(text)) {
        case NumberTextVerdict::Ok:
            break;
        case NumberTextVerdict::NotANumber:
            MessageBox(NumberTextMessage(verdict), "Wrong Information", MB_OK | MB_ICONEXCLAMATION);
            return;
        case NumberTextVerdict::Empty:
        case NumberTextVerdict::DashesOnly:
            AfxMessageBox(NumberTextMessage(verdict));
            return;
    }
    if (const auto refusal = WordsRefusal(text)) {
        AfxMessageBox(*refusal);
        return;
    }

    BeginWaitCursor();
    m_strPermuted = text;
    m_lstResults.ResetContent();
    m_listWords.Forget();
    try {
        const GeneratedWords generated = GenerateWords(text);
        std::string digits = text;
        std::erase(digits, '-');
        m_listWords.SetListNumber(std::move(digits), generated.dashPosition);
        m_nPermutations = static_cast<int>(generated.words.size());
        UpdateData(FALSE);
        m_lstResults.InitStorage(m_nPermutations, 1000);
        for (std::string_view word : generated.words) {
            m_lstResults.AddString(FinishWord(word, m_bUpperCase != 0, generated.dashPosition));
        }
    } catch (const std::bad_alloc&) {
        // The word list is gone with the scope. The list keeps what was added
        // before memory ran out (nothing, if generating failed); the total
        // and the permuted text then describe exactly that.
        EndWaitCursor();
        m_nPermutations = m_lstResults.GetCount();
        UpdateData(FALSE);
        AfxMessageBox("There is not enough memory to finish this command.", MB_ICONERROR);
        return;
    }
    if (m_bClearNumber) m_edtNumber.SetWindowText("");
    EndWaitCursor();
}

void CKeypadDlg::OnNumber() {
    UpdateData(TRUE);
    const std::string text = m_edtNumber.GetWindowText();
    if (text.empty()) {
        AfxMessageBox(NumberTextMessage(NumberTextVerdict::Empty));
        return;
    }
    m_strPermuted = text;
    if (m_bClearNumber) m_edtNumber.SetWindowText("");
    const std::string digits = FindNumber(text);
    m_lstResults.ResetContent();
    m_listWords.Forget();
    m_nPermutations = 1;
    UpdateData(FALSE);
    m_lstResults.AddString(digits);
}
