#pragma once
// Resource and control ids.

inline constexpr int IDP_OLE_INIT_FAILED = 100;
inline constexpr int IDD_KEYPAD_DIALOG = 102;
inline constexpr int IDI_APPICON = 128;

inline constexpr int IDC_KEY1 = 1000;
inline constexpr int IDC_KEY2 = 1001;
inline constexpr int IDC_KEY3 = 1002;
inline constexpr int IDC_KEY4 = 1003;
inline constexpr int IDC_KEY5 = 1004;
inline constexpr int IDC_KEY6 = 1005;
inline constexpr int IDC_KEY7 = 1006;
inline constexpr int IDC_KEY8 = 1007;
inline constexpr int IDC_KEY9 = 1008;
inline constexpr int IDC_NUMBER = 1009;
inline constexpr int IDC_WORDS = 1010;
inline constexpr int IDC_EXIT = 1011;
inline constexpr int IDC_RESULTS = 1012;
inline constexpr int IDC_KEY0 = 1014;
inline constexpr int IDC_TONUMBER = 1015;
inline constexpr int IDC_CLEAR = 1016;
inline constexpr int IDC_SAVE = 1017;
inline constexpr int IDC_DEL = 1018;
inline constexpr int IDC_DASH = 1019;
inline constexpr int IDC_TOUCHTONES = 1020;
inline constexpr int IDC_UPPERCASE = 1021;
inline constexpr int IDC_CLEARNUMBER = 1022;
inline constexpr int IDC_PERMUTED = 1023;
inline constexpr int IDC_TOTAL = 1024;
inline constexpr int IDC_ABOUT = 1025;

// Commands of the dialog's menus and keys beyond its controls.
inline constexpr int ID_VIEW_SPELLINGS = 32771;  // the Spellings window
inline constexpr int ID_VIEW_CHOOSE = 32772;     // the Choose window
