#include "keypad_dlg.h"

#include <array>

#include "app_icon.h"
#include "keypad_dialog_template.h"
#include "paint.h"
#include "resource_ids.h"

namespace {

using Entry = MessageMapEntry<CKeypadDlg>;
using D = CKeypadDlg;

constexpr std::array<Entry, 26> kMessageMap = {{
    {WM_PAINT, 0, 0, &D::OnPaint},
    {WM_QUERYDRAGICON, 0, 0, nullptr, &D::OnQueryDragIcon},
    {WM_COMMAND, BN_CLICKED, IDC_EXIT, &D::OnExit},
    {WM_COMMAND, BN_CLICKED, IDC_KEY1, &D::OnKey1},
    {WM_COMMAND, BN_CLICKED, IDC_KEY2, &D::OnKey2},
    {WM_COMMAND, BN_CLICKED, IDC_KEY3, &D::OnKey3},
    {WM_COMMAND, BN_CLICKED, IDC_KEY4, &D::OnKey4},
    {WM_COMMAND, BN_CLICKED, IDC_KEY5, &D::OnKey5},
    {WM_COMMAND, BN_CLICKED, IDC_KEY6, &D::OnKey6},
    {WM_COMMAND, BN_CLICKED, IDC_KEY7, &D::OnKey7},
    {WM_COMMAND, BN_CLICKED, IDC_KEY8, &D::OnKey8},
    {WM_COMMAND, BN_CLICKED, IDC_KEY9, &D::OnKey9},
    {WM_COMMAND, BN_CLICKED, IDC_WORDS, &D::OnWords},
    {WM_COMMAND, BN_CLICKED, IDC_KEY0, &D::OnKey0},
    {WM_COMMAND, BN_CLICKED, IDC_TONUMBER, &D::OnNumber},
    {WM_COMMAND, BN_CLICKED, IDC_DASH, &D::OnDash},
    {WM_COMMAND, BN_CLICKED, IDC_DEL, &D::OnDel},
    {WM_COMMAND, BN_CLICKED, IDC_CLEAR, &D::OnClear},
    {WM_COMMAND, BN_CLICKED, IDC_UPPERCASE, &D::OnUpperCase},
    {WM_COMMAND, BN_CLICKED, IDC_SAVE, &D::OnSave},
    {WM_COMMAND, EN_CHANGE, IDC_NUMBER, &D::OnChangeNumber},
    {WM_COMMAND, BN_CLICKED, IDC_ABOUT, &D::OnAbout},
    {WM_COMMAND, 0, ID_EDIT_FIND_NEXT, &D::OnNextWord},
    {WM_COMMAND, 0, ID_EDIT_FIND_PREVIOUS, &D::OnPreviousWord},
    {WM_COMMAND, 0, ID_VIEW_SPELLINGS, &D::OnSpellings},
    {WM_COMMAND, 0, ID_VIEW_CHOOSE, &D::OnChoose},
}};

}  // namespace

CKeypadDlg::CKeypadDlg(CWnd* parent) : CDialog(kKeypadDialogTemplate, parent) {
    m_hIcon = AfxLoadIcon(kAppIcon32, kAppIcon16);
}

bool CKeypadDlg::OnCmdMsg(UINT message, UINT code, int id) {
    return DispatchMessageMap<CKeypadDlg>(*this, kMessageMap, message, code, id) ||
           CDialog::OnCmdMsg(message, code, id);
}

void CKeypadDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NUMBER, m_edtNumber);
    DDX_Control(pDX, IDC_RESULTS, m_lstResults);
    DDX_Text(pDX, IDC_TOTAL, m_nPermutations);
    DDX_Check(pDX, IDC_TOUCHTONES, m_bTouchTones);
    DDX_Check(pDX, IDC_UPPERCASE, m_bUpperCase);
    DDX_Check(pDX, IDC_CLEARNUMBER, m_bClearNumber);
    DDX_Text(pDX, IDC_PERMUTED, m_strPermuted);
}

BOOL CKeypadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowIcon(*this, m_hIcon, TRUE);
    SetWindowIcon(*this, m_hIcon, FALSE);
    LoadOptions();
    UpdateData(FALSE);
    m_lstResults.SetEntryMarker(
        [this](std::string_view entry) { return m_listWords.Marks(entry); });
    AddFindCommands("&Next word", "&Previous word");
    AddCommand(ID_VIEW_SPELLINGS, "&Best spellings...", "Ctrl+B");
    AddCommand(ID_VIEW_CHOOSE, "C&hoose a number...", "Ctrl+O");
    return TRUE;  // the focus goes to the first tab stop: the entry field
}

IconPoint IconDrawPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
    return {(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

void CKeypadDlg::OnPaint() {
    if (!IsIconic()) {
        Default();
        return;
    }
    CPaintDC dc(this);
    dc.EraseBackground();
    CRect rect;
    GetClientRect(&rect);
    const IconPoint at = IconDrawPosition(rect.right - rect.left, rect.bottom - rect.top,
                                          GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    dc.DrawIcon(at.x, at.y, m_hIcon);
}

HICON CKeypadDlg::OnQueryDragIcon() {
    return m_hIcon;
}
