// The on-screen keypad and touch tones. The tone always follows the entry
// field's last character, never the key that was pressed.

#include <string_view>

#include "keypad_dlg.h"
#include "text_positions.h"
#include "tone_choice.h"

void CKeypadDlg::AppendKey(std::string_view key) {
    const std::string text = m_edtNumber.GetWindowText();
    m_edtNumber.SetWindowText(text + std::string(key));
    // Text set by the program raises no change notification: check the tone here.
    OnChangeNumber();
}

void CKeypadDlg::OnDash() {
    const std::string text = m_edtNumber.GetWindowText();
    m_edtNumber.SetWindowText(text + "-");
}

void CKeypadDlg::OnDel() {
    std::string text = m_edtNumber.GetWindowText();
    // The last character, however many bytes it takes.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size();) {
        last = at;
        at += tallamor::CompleteCharacterLength(std::string_view(text).substr(at));
    }
    text.erase(last);
    m_edtNumber.SetWindowText(text);
}

void CKeypadDlg::OnChangeNumber() {
    UpdateData(TRUE);
    if (!m_bTouchTones) return;
    if (const char* tone = ToneForEntry(m_edtNumber.GetWindowText())) sndPlaySound(tone, SND_ASYNC);
}
