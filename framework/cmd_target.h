#pragma once
// CCmdTarget: what can take a command through a message map, and the wait
// cursor a long command shows.

#include "win_types.h"

class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;
    // Runs the handler that the target's message map names; false when none.
    virtual bool OnCmdMsg(UINT message, UINT code, int id);

    // The hourglass for the length of a long handler; nested calls count.
    void BeginWaitCursor();
    void EndWaitCursor();
};

// How many wait cursors are on, so a handler that ends by an exception can
// end the ones it began.
int WaitCursorDepth();
