#pragma once
// The framework: our own small dialog-application layer over Qt.
//   CWinApp     the application: names, profile, help, start-up
//   CWnd        a window or control; data exchange; message boxes
//   CDialog     a modal dialog built from a template, with its message map
//   CEdit, CListBox, CFileDialog, data exchange routines, wait cursor

#include "cfiledialog.h"
#include "data_exchange.h"
#include "dialog.h"
#include "edit.h"
#include "listbox.h"
#include "message_map.h"
#include "sound.h"
#include "win_app.h"
#include "wnd.h"
