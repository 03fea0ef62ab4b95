#pragma once
// CDialog: a modal dialog built from a template. Clicks and edits reach the
// derived class's message map through OnCmdMsg; after every handler the
// views are brought up to date and a wait cursor left on is ended.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "dialog_template.h"
#include "wnd.h"

class DialogWindow;

class CDialog : public CWnd {
  public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs OnInitDialog and the modal loop; returns the
    // value given to EndDialog. The window is gone when it returns.
    virtual int DoModal();
    // Creates and shows the window without a modal loop (OnInitDialog runs).
    BOOL Create();
    // Destroys the window; the attached control wrappers let go of it.
    void DestroyWindow();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();  // exchange out; TRUE gives focus to the first tab stop
    virtual void OnOK();          // exchange in, then ends with IDOK
    virtual void OnCancel();      // ends with IDCANCEL

    CWnd* GetDlgItem(int id) const;
    // F3 and Shift+F3 anywhere in the dialog send ID_EDIT_FIND_NEXT and
    // ID_EDIT_FIND_PREVIOUS to the message map; the list's menu offers them
    // under these texts. Call it once the window exists (OnInitDialog).
    void AddFindCommands(std::string_view nextText, std::string_view previousText);
    // A command of the program's own: keys ("Ctrl+B") anywhere in the dialog
    // send id to the message map, and the menus of the list and the entry
    // field offer it under text, showing the keys. Call it once the window
    // exists (OnInitDialog).
    void AddCommand(int id, std::string_view text, std::string_view keys);
    CDialog* OwnerDialog() const override { return const_cast<CDialog*>(this); }
    const DialogTemplate& Template() const { return template_; }

    // Entry points from the platform: a command from a control, a paint.
    void SendCommand(int id, UINT code);
    void SendPaint();
    // Runs fn as one handler: exceptions end in a message box, wait cursors
    // are ended and views are updated afterwards.
    void RunHandler(const std::function<void()>& fn);
    // Brings every view up to date with its control's data.
    void PublishViews();

    // The default painting while not minimised.
    void Default();

    // Wrappers attached by DDX_Control, detached when the window goes.
    void TrackAttached(CWnd& control);

  private:
    void DefaultCommand(int id, UINT code);

    const DialogTemplate& template_;
    std::unique_ptr<DialogWindow> window_;
    std::vector<std::unique_ptr<CWnd>> items_;  // GetDlgItem's wrappers, by template order
    std::vector<CWnd*> attached_;
    int handlerDepth_ = 0;
};
