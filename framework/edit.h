#pragma once
// CEdit: the entry field. Text set by the program raises no change
// notification; every edit by the user does. Line breaks read back as CR LF.

#include "wnd.h"

class CEdit : public CWnd {};
