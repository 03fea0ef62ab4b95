#include "win_app.h"

#include <malloc.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "ascii_case.h"
#include "control_text.h"
#include "data_files.h"
#include "list_view.h"
#include "modal_ui.h"
#include "own_caption.h"
#include "platform_start.h"
#include "profile_ini.h"
#include "testing_hooks.h"

namespace fs = std::filesystem;

namespace {

CWinApp* g_app = nullptr;
bool g_failPlatformInit = false;
StringTable g_stringTable = nullptr;

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
fs::path ConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

// "-name" or "/name", in any case.
bool IsSwitch(std::string_view arg, std::string_view name) {
    return arg.size() > 1 && (arg[0] == '-' || arg[0] == '/') &&
           tallamor::EqualsIgnoringAsciiCase(arg.substr(1), name);
}

}  // namespace

void SimulatePlatformInitFailure(bool fail) {
    g_failPlatformInit = fail;
}

CWinApp* AfxGetApp() {
    return g_app;
}

int AfxMessageBox(std::string_view text, UINT type) {
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    PublishListViews();
    MessageBoxRequest request{std::string(text), g_app ? g_app->m_pszAppName : std::string(), type};
    return GetModalUi().ShowMessageBox(request);
}

int AfxMessageBox(UINT stringId, UINT type) {
    return AfxMessageBox(AfxLoadString(static_cast<int>(stringId)), type);
}

void AfxSetStringTable(StringTable table) {
    g_stringTable = table;
}

std::string_view AfxLoadString(int id) {
    return g_stringTable ? g_stringTable(id) : std::string_view();
}

BOOL AfxOleInit() {
    if (g_failPlatformInit) return FALSE;
    return QGuiApplication::instance() != nullptr && QGuiApplication::primaryScreen() != nullptr;
}

void AfxEnableControlContainer() {}

CWinApp::CWinApp() {
    g_app = this;
    // Lists of millions of words come and go as the user works: the memory
    // of one goes to the next instead of back to the system, so generating
    // a list writes into pages the process has, not fresh ones to fault in
    // (several times slower on a virtual machine). Up to 24 MB a block comes
    // from the heap (13 letter digits make a 21 MB list), and up to 128 MB
    // freed stays. Larger blocks (a longer list's) are mapped apart, as
    // before. Where the allocator refuses a setting, nothing changes.
    mallopt(M_MMAP_THRESHOLD, 24 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

void CWinApp::SetNamesFromExecutable(const fs::path& executable) {
    m_pszAppName = executable.stem().string();
    const fs::path config = ConfigFolder();
    m_profilePath = config.empty() ? fs::path() : config / (m_pszAppName + ".INI");
    m_helpFilePath = FindDataFile(m_pszAppName + ".html");
}

bool CWinApp::OnCmdMsg(UINT message, UINT code, int id) {
    if (message == WM_COMMAND && code == BN_CLICKED && id == ID_HELP) {
        OnHelp();
        return true;
    }
    return false;
}

void CWinApp::OnHelp() {
    if (m_helpFilePath.empty()) m_helpFilePath = FindDataFile(m_pszAppName + ".html");
    if (m_helpFilePath.empty()) {
        AfxMessageBox("No help is installed for " + m_pszAppName + ".");
    } else if (!GetModalUi().OpenDocument(m_helpFilePath.string())) {
        AfxMessageBox("The help page " + m_helpFilePath.string() + " could not be opened.");
    }
}

int CWinApp::GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) {
    if (m_profilePath.empty()) return defaultValue;
    const auto content = ReadProfileFile(m_profilePath);
    if (!content) return defaultValue;
    const auto value = IniRead(*content, section, entry);
    return value ? ParseLeadingInt(*value) : defaultValue;
}

BOOL CWinApp::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    if (m_profilePath.empty()) return FALSE;
    std::error_code ec;
    auto content = ReadProfileFile(m_profilePath);
    // A profile that exists but cannot be read is left alone rather than replaced.
    if (!content && fs::exists(m_profilePath, ec)) return FALSE;
    const std::string updated =
        IniWrite(content.value_or(std::string()), section, entry, std::to_string(value));
    return WriteProfileFile(m_profilePath, updated) ? TRUE : FALSE;
}

BOOL CWinApp::TakeSwitch(std::string_view name) {
    for (auto it = arguments_.begin(); it != arguments_.end(); ++it) {
        if (IsSwitch(*it, name)) {
            arguments_.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWinApp::RunEmbedded() {
    return TakeSwitch("Embedding");
}
BOOL CWinApp::RunAutomated() {
    return TakeSwitch("Automation");
}

int CWinApp::Run(int argc, char** argv) {
    fs::path executable = ExecutablePath();
    if (executable.empty() && argc > 0) executable = argv[0];
    SetNamesFromExecutable(executable);

    bool serverStart = false;
    for (int i = 1; i < argc; ++i) {
        serverStart =
            serverStart || IsSwitch(argv[i], "Embedding") || IsSwitch(argv[i], "Automation");
    }
    std::string noSession =
        m_pszAppName + ": needs a graphical session (DISPLAY or WAYLAND_DISPLAY)";
    if (const std::string hint = NoGraphicalSessionHint(); !hint.empty()) noSession += "; " + hint;
    PlatformStart start(noSession, serverStart);
    QApplication application(argc, argv);  // takes the platform's own arguments out
    start.Started();
    // Qt draws its own title bar on Wayland unless the compositor draws one;
    // no title bar at all when the user asked Qt for none.
    SetOwnCaptions(QGuiApplication::platformName().startsWith("wayland") &&
                   !start.ServerDecorations() &&
                   qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
    QApplication::setApplicationName(ToQString(m_pszAppName));

    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(FromQString(all[i]));
    SetArguments(std::move(arguments));

    // A run without a window (server switches) ends at once: nothing would end it later.
    InitInstance();
    return 0;
}
