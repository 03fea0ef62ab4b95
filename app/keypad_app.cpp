#include "keypad_app.h"

#include <array>

#include "keypad_dlg.h"
#include "message_map.h"
#include "resource_ids.h"
#include "string_table.h"

namespace {

constexpr std::array<MessageMapEntry<CWinApp>, 1> kAppMessageMap = {{
    {WM_COMMAND, BN_CLICKED, ID_HELP, &CWinApp::OnHelp},
}};

}  // namespace

CKeypadApp::CKeypadApp() {
    AfxSetStringTable(&LoadStringResource);
}

bool CKeypadApp::OnCmdMsg(UINT message, UINT code, int id) {
    return DispatchMessageMap<CWinApp>(*this, kAppMessageMap, message, code, id);
}

BOOL CKeypadApp::InitInstance() {
    if (!AfxOleInit()) {
        AfxMessageBox(IDP_OLE_INIT_FAILED);
        return FALSE;
    }
    AfxEnableControlContainer();

    // Started as a server: there is nothing to serve, so no window opens.
    if (RunEmbedded() || RunAutomated()) return TRUE;

    CKeypadDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
