#pragma once
// CEdit: the entry field. Text set by the program raises no change
// notification; every edit by the user does. Line breaks read back as CR LF.

#include <functional>

#include "wnd.h"

class CEdit : public CWnd {
  public:
    // Calls watcher after every change of the text, the program's as well as
    // the user's (unlike the change notification), for views that follow
    // the text; replaces an earlier watcher, nullptr removes it. Set it once
    // the control is attached.
    void SetChangeWatcher(std::function<void()> watcher);
};
