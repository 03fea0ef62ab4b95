// The three options: loaded from the profile when the dialog opens, saved
// only by Exit.

#include "keypad_dlg.h"

namespace {

constexpr const char* kTonesSection = "Touch Tones";
constexpr const char* kResultsSection = "Results";

}  // namespace

void CKeypadDlg::LoadOptions() {
    CWinApp* app = AfxGetApp();
    m_bTouchTones = app->GetProfileInt(kTonesSection, "Play", 1);
    m_bUpperCase = app->GetProfileInt(kResultsSection, "Upper Case", 1);
    m_bClearNumber = app->GetProfileInt(kResultsSection, "Clear Number", 0);
}

void CKeypadDlg::OnExit() {
    UpdateData(TRUE);
    CWinApp* app = AfxGetApp();
    app->WriteProfileInt(kTonesSection, "Play", m_bTouchTones);
    app->WriteProfileInt(kResultsSection, "Upper Case", m_bUpperCase);
    app->WriteProfileInt(kResultsSection, "Clear Number", m_bClearNumber);
    (app->m_pMainWnd ? app->m_pMainWnd : this)->PostMessage(WM_CLOSE, 0, 0);
}
