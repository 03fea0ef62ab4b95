// Save: the result list to a text file the user names.

#include <ostream>

#include "atomic_file.h"
#include "crlf_streambuf.h"
#include "keypad_dlg.h"
#include "results_file.h"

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

    // Written beside the chosen file and put in its place only when complete,
    // so a failed save leaves the user's existing file as it was.
    AtomicFile file(path);
    if (!file.Open()) {
        MessageBox("Failed to open " + path, "Error", MB_OK | MB_ICONERROR);
        return;
    }
    BeginWaitCursor();
    UpdateData(TRUE);
    CrLfStreamBuf textMode(file.Buffer());
    std::ostream out(&textMode);
    bool saved = true;
    try {
        const ResultEntries entries{
            static_cast<std::size_t>(m_lstResults.GetCount()),
            [this](std::size_t i) { return m_lstResults.GetTextView(static_cast<int>(i)); }};
        WriteResultsFile(out, m_strPermuted, entries);
    } catch (const WriteError&) {
        saved = false;
    }
    if (saved) saved = file.Commit();  // on failure the temporary goes with file
    EndWaitCursor();
    if (!saved) AfxMessageBox("Disk full while accessing " + path + ".", MB_OK | MB_ICONERROR);
}
