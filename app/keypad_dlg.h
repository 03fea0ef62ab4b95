#pragma once
// CKeypadDlg: the main dialog. Its fields, data exchange and message map are
// here; the command handlers live in one file per command family:
//   keypad_settings.cpp  options from the profile, Exit
//   word_commands.cpp    Words, Number
//   key_entry.cpp        keypad keys, Del, dash, touch tones
//   list_commands.cpp    Clear, Upper Case Results, About
//   save_command.cpp     Save
//   find_words.cpp       F3 and Shift+F3: the entries that words spell
//   spellings_window.cpp the Spellings window beside the dialog (Ctrl+B)

#include <string>
#include <string_view>

#include "afx.h"
#include "choose_window.h"
#include "list_words.h"
#include "spellings_window.h"

class CKeypadDlg : public CDialog {
  public:
    explicit CKeypadDlg(CWnd* parent = nullptr);
    ~CKeypadDlg() override = default;

    bool OnCmdMsg(UINT message, UINT code, int id) override;  // the message map
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Handlers named by the message map.
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnExit();
    void OnWords();
    void OnNumber();
    void OnKey0() { AppendKey("0"); }
    void OnKey1() { AppendKey("1"); }
    void OnKey2() { AppendKey("2"); }
    void OnKey3() { AppendKey("3"); }
    void OnKey4() { AppendKey("4"); }
    void OnKey5() { AppendKey("5"); }
    void OnKey6() { AppendKey("6"); }
    void OnKey7() { AppendKey("7"); }
    void OnKey8() { AppendKey("8"); }
    void OnKey9() { AppendKey("9"); }
    void OnDash();
    void OnDel();
    void OnChangeNumber();
    void OnClear();
    void OnUpperCase();
    void OnAbout();
    void OnSave();
    void OnNextWord();
    void OnPreviousWord();
    void OnSpellings() { m_spellings.Open(); }
    void OnChoose() { m_choose.OpenFromFile(); }

    // Appends key to the entry field, then checks for a tone.
    void AppendKey(std::string_view key);

    CEdit m_edtNumber;
    CListBox m_lstResults;
    int m_nPermutations = 0;
    BOOL m_bTouchTones = 0;
    BOOL m_bUpperCase = 0;
    BOOL m_bClearNumber = 0;
    std::string m_strPermuted;
    HICON m_hIcon = nullptr;
    // The dictionary words in the result list: marks, F3.
    ListWords m_listWords;
    // The ranked spellings of the entry field's number, in a window of their own.
    SpellingsWindow m_spellings{*this, m_edtNumber, m_lstResults};
    // A list of offered numbers ranked, in a window of its own.
    ChooseWindow m_choose{*this};

  private:
    void LoadOptions();
    // Selects the wholly spelled entry after (or before) the selection; a
    // beep, and the selection kept, when there is none.
    void FindWord(bool forward);
};

// Where the minimised window's icon goes: centred, truncating toward zero.
struct IconPoint {
    int x;
    int y;
};
IconPoint IconDrawPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight);
