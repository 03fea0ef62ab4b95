#include "keypad_dialog_template.h"

#include <array>

#include "resource_ids.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kKey = kChild | WS_TABSTOP | BS_MULTILINE | BS_PUSHBUTTON;      // 0x50012000
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;                  // 0x50010000
constexpr DWORD kOption = kChild | WS_TABSTOP | BS_PUSHLIKE | BS_AUTOCHECKBOX;  // 0x50011003
constexpr DWORD kGroupBox = kChild | BS_GROUPBOX;                               // 0x50000007
constexpr DWORD kLabel = kChild | WS_GROUP | SS_LEFT;                           // 0x50020000

constexpr auto B = ControlKind::Button;
constexpr auto S = ControlKind::Static;

constexpr std::array<ControlTemplate, 31> kControls = {{
    {IDC_NUMBER, "IDC_NUMBER", ControlKind::Edit, "", 152, 12, 63, 12,
     kChild | WS_BORDER | WS_TABSTOP | ES_MULTILINE, 0},
    {IDC_KEY1, "IDC_KEY1", B, "1", 152, 26, 19, 18, kKey, 0},
    {IDC_KEY2, "IDC_KEY2", B, "  2 abc", 174, 26, 19, 18, kKey, 0},
    {IDC_KEY3, "IDC_KEY3", B, " 3 def", 196, 26, 19, 18, kKey, 0},
    {IDC_KEY4, "IDC_KEY4", B, " 4 ghi", 152, 47, 19, 18, kKey, 0},
    {IDC_KEY5, "IDC_KEY5", B, " 5 jkl", 174, 47, 19, 18, kKey, 0},
    {IDC_KEY6, "IDC_KEY6", B, "  6 mno", 196, 47, 19, 18, kKey, 0},
    {IDC_KEY7, "IDC_KEY7", B, " 7 prs", 152, 67, 19, 18, kKey, 0},
    {IDC_KEY8, "IDC_KEY8", B, " 8 tuv", 174, 67, 19, 18, kKey, 0},
    {IDC_KEY9, "IDC_KEY9", B, "  9 wxy", 196, 67, 19, 18, kKey, 0},
    {IDC_DASH, "IDC_DASH", B, "--", 152, 88, 19, 18, kButton, 0},
    {IDC_KEY0, "IDC_KEY0", B, "0", 174, 88, 19, 18, kButton, 0},
    {IDC_DEL, "IDC_DEL", B, "Del", 196, 88, 19, 18, kButton, 0},
    {IDC_WORDS, "IDC_WORDS", B, "&Words", 230, 13, 40, 15, kButton | BS_DEFPUSHBUTTON, 0},
    {IDC_TONUMBER, "IDC_TONUMBER", B, "&Number", 230, 29, 40, 15, kButton, 0},
    {IDC_CLEAR, "IDC_CLEAR", B, "&Clear", 230, 45, 40, 15, kButton, 0},
    {IDC_SAVE, "IDC_SAVE", B, "&Save", 230, 61, 40, 15, kButton, 0},
    {IDC_ABOUT, "IDC_ABOUT", B, "&About", 230, 77, 40, 15, kButton, 0},
    {IDC_EXIT, "IDC_EXIT", B, "E&xit", 230, 93, 40, 15, kButton, 0},
    {IDC_TOUCHTONES, "IDC_TOUCHTONES", B, "&Touch Tones", 12, 125, 68, 15, kOption,
     WS_EX_CLIENTEDGE},
    {IDC_UPPERCASE, "IDC_UPPERCASE", B, "&Upper Case Results", 83, 125, 80, 15, kOption,
     WS_EX_CLIENTEDGE},
    {IDC_CLEARNUMBER, "IDC_CLEARNUMBER", B, "Clear Number After Generate", 166, 125, 105, 15,
     kOption, WS_EX_CLIENTEDGE},
    {IDC_RESULTS, "IDC_RESULTS", ControlKind::ListBox, "", 13, 24, 127, 67,
     kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT | LBS_SORT | LBS_NOTIFY,
     0},
    {-1, "", S, "Total Permutations:", 13, 94, 62, 10, kLabel, 0},
    {-1, "", B, "", 224, 7, 52, 104, kGroupBox, 0},  // frames the command buttons
    {-1, "", B, "", 147, 7, 75, 104, kGroupBox, 0},  // frames the entry field and the keypad
    {-1, "", B, "", 7, 7, 138, 104, kGroupBox, 0},   // frames the results area
    {-1, "", B, "Options", 7, 114, 269, 31, kGroupBox, 0},
    {-1, "", S, "Permuted Number/Word:", 13, 13, 81, 10, kLabel, 0},
    {IDC_PERMUTED, "IDC_PERMUTED", S, "", 98, 13, 41, 10, kLabel | SS_SUNKEN, WS_EX_RIGHT},
    {IDC_TOTAL, "IDC_TOTAL", S, "", 98, 94, 41, 10, kLabel | SS_SUNKEN | SS_CENTER, WS_EX_RIGHT},
}};

// For screen readers: the entry field has no label, the list none on its
// line, and "--" and "Del" read badly. Every other control is named by its
// text or by the label before it on its line.
constexpr std::array<AccessibleName, 4> kAccessibleNames = {{
    {IDC_NUMBER, "Number or word"},
    {IDC_RESULTS, "Results"},
    {IDC_DASH, "Dash"},
    {IDC_DEL, "Delete"},
}};

}  // namespace

const DialogTemplate kKeypadDialogTemplate = {
    IDD_KEYPAD_DIALOG,
    "Tallamor",
    281,
    150,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_CENTER | DS_MODALFRAME | DS_SETFONT |
        DS_3DLOOK,
    WS_EX_APPWINDOW | WS_EX_CLIENTEDGE,
    "MS Sans Serif",
    8,
    kControls,
    kAccessibleNames,
};
