/*
 * Keeps one count of wait cursors for the whole program, in step with Qt's stack of override
 * cursors.
 */
#include "cmd_target.h"

#include <QApplication>

namespace {
int g_waitCursorDepth = 0;
}  // namespace

int WaitCursorDepth() {
    return g_waitCursorDepth;
}

bool CCmdTarget::OnCmdMsg(UINT, UINT, int) {
    return false;
}

void CCmdTarget::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++g_waitCursorDepth;
}

void CCmdTarget::EndWaitCursor() {
    // An end without a begin is ignored.
    if (g_waitCursorDepth == 0) return;
    --g_waitCursorDepth;
    QApplication::restoreOverrideCursor();
}
