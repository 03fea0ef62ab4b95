// Save: the result list to a text file the user names.

#include "keypad_dlg.h"
#include "results_save.h"

using namespace tallamor;

void CKeypadDlg::OnSave() {
    if (m_lstResults.GetCount() == 0) {
        AfxMessageBox("Nothing to save!", 0);
        return;
    }
    CFileDialog dialog(FALSE, "txt", "teleword.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text Files (*.txt) | *.txt");
    if (dialog.DoModal() != IDOK) return;
    const std::string path = dialog.GetPathName();

    // Only an open file shows the wait cursor and refreshes the fields.
    bool waiting = false;
    const SaveVerdict verdict = SaveResultsFile(path, [this, &waiting] {
        BeginWaitCursor();
        waiting = true;
        UpdateData(TRUE);
        return ResultsFileContent{
            m_strPermuted,
            {static_cast<std::size_t>(m_lstResults.GetCount()),
             [this](std::size_t i) { return m_lstResults.GetTextView(static_cast<int>(i)); }}};
    });
    if (waiting) EndWaitCursor();
    switch (verdict) {
        case SaveVerdict::Saved:
            break;
        case SaveVerdict::OpenFailed:
            MessageBox(OpenFailedMessage(path), "Error", MB_OK | MB_ICONERROR);
            break;
        case SaveVerdict::WriteFailed:
            AfxMessageBox("Disk full while accessing " + path + ".", MB_OK | MB_ICONERROR);
            break;
    }
}
