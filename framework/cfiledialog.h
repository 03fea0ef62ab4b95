#pragma once
// CFileDialog: the save-file dialog (only save mode is supported).

#include <string>
#include <string_view>

#include "win_types.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;

class CWnd;

class CFileDialog {
  public:
    // filter: "Description | pattern" pairs separated by bars.
    CFileDialog(BOOL openFileDialog, std::string_view defaultExtension, std::string_view fileName,
                DWORD flags, std::string_view filter, CWnd* parent = nullptr);
    int DoModal();  // IDOK or IDCANCEL
    std::string GetPathName() const { return path_; }

  private:
    std::string defaultExtension_;
    std::string fileName_;
    DWORD flags_;
    std::string filter_;
    std::string path_;
};
