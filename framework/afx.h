#pragma once
// The framework: our own small dialog-application layer over Qt.
//   CCmdTarget  message-map targets and the wait cursor
//   CWinApp     the application: names, profile, help, start-up, its message box
//   CWnd        a window or control; message boxes
//   CDialog     a modal dialog built from a template, with its message map
//   data exchange (UpdateData, DDX_*), CEdit, CListBox, CFileDialog, painting
//
// Each piece uses only those above it in this list; all of them use the Qt
// widgets in qt/ (private to the framework), which know none of them.

#include "cfiledialog.h"
#include "cmd_target.h"
#include "data_exchange.h"
#include "dialog.h"
#include "edit.h"
#include "listbox.h"
#include "message_map.h"
#include "sound.h"
#include "win_app.h"
#include "wnd.h"
