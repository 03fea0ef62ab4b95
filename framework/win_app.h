#pragma once
// CWinApp: the one application object. Start-up takes the application name
// from the executable, creates the platform application and calls
// InitInstance; the profile is an INI file named after the application.
// The application's message box and string table live here too.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cmd_target.h"

class CWnd;

class CWinApp : public CCmdTarget {
  public:
    CWinApp();
    ~CWinApp() override;

    // The program's start-up routine; FALSE ends the program.
    virtual BOOL InitInstance() { return FALSE; }
    bool OnCmdMsg(UINT message, UINT code, int id) override;  // ID_HELP -> OnHelp
    void OnHelp();

    // Reads an integer from the profile; default when the entry or file is missing.
    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue);
    // Writes value as decimal text; FALSE when the profile could not be written.
    BOOL WriteProfileInt(std::string_view section, std::string_view entry, int value);

    // Looks for "Embedding" / "Automation" after "-" or "/" and takes it out.
    BOOL RunEmbedded();
    BOOL RunAutomated();

    // Names from the executable's path: application name, profile, help file.
    void SetNamesFromExecutable(const std::filesystem::path& executable);
    // The command-line arguments after the program name (platform ones removed).
    void SetArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }

    // Start-up: platform application, names, InitInstance. Returns the exit status.
    // Without a graphical session it prints one line and returns 1 (0 for a
    // server start).
    int Run(int argc, char** argv);
    // Added to that line, e.g. what to use instead.
    virtual std::string NoGraphicalSessionHint() const { return {}; }

    std::string m_pszAppName;
    std::filesystem::path m_profilePath;   // the INI file; empty when there is no config folder
    std::filesystem::path m_helpFilePath;  // the help page; empty when none is installed
    CWnd* m_pMainWnd = nullptr;

  private:
    BOOL TakeSwitch(std::string_view name);
    std::vector<std::string> arguments_;
};

CWinApp* AfxGetApp();

// A modal box captioned with the application's name, with the exclamation
// icon unless type names another.
int AfxMessageBox(std::string_view text, UINT type = MB_OK);
// The same with a string of the application's string table.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);

// The application's string table: the text of a string id, or empty. The
// application registers it at start-up; the framework has none of its own.
using StringTable = std::string_view (*)(int id);
void AfxSetStringTable(StringTable table);
std::string_view AfxLoadString(int id);

// Initialises the platform's services for the process; FALSE on failure.
BOOL AfxOleInit();
void AfxEnableControlContainer();
