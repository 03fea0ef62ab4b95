/*
 * Turns the constructor's arguments into a SaveFileRequest and lets the modal UI ask for the path.
 */
#include "cfiledialog.h"

#include "modal_ui.h"

CFileDialog::CFileDialog(BOOL, std::string_view defaultExtension, std::string_view fileName,
                         DWORD flags, std::string_view filter, CWnd*)
    : defaultExtension_(defaultExtension), fileName_(fileName), flags_(flags), filter_(filter) {}

int CFileDialog::DoModal() {
    // "Description | pattern": the bar separates the two, blanks included.
    SaveFileRequest request;
    request.initialName = fileName_;
    request.defaultSuffix = defaultExtension_;
    // For "Text files|*.txt|All files|*.*" bar is 10 and next is 16, so the pattern is the 5
    // characters "*.txt"; later pairs are ignored. Without a bar the whole text is the
    // description.
    const std::size_t bar = filter_.find('|');
    request.filterDescription = filter_.substr(0, bar);
    if (bar != std::string::npos) {
        const std::size_t next = filter_.find('|', bar + 1);
        request.filterPattern =
            filter_.substr(bar + 1, next == std::string::npos ? next : next - bar - 1);
    }
    request.overwritePrompt = (flags_ & OFN_OVERWRITEPROMPT) != 0;
    auto path = GetModalUi().AskSaveFileName(request);
    // A cancelled dialog leaves path_ as it was.
    if (!path) return IDCANCEL;
    path_ = *path;
    return IDOK;
}
