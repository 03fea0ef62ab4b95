#pragma once
// A caption drawn by the dialog itself, for Wayland compositors that leave
// title bars to their clients. Qt's own title bar there always offers
// minimise and maximise; a dialog has neither, so it gets this one instead:
// its icon, its title and a close button, dragged to move the window.
//
// Wayland makes a maximised window take the compositor's size, and a
// compositor ends the connection of a client that keeps its own. So with
// this caption the dialog's size is a minimum only: should a compositor
// maximise it anyway, the window grows and every control keeps its place.

class QWidget;

// Whether dialogs and message boxes draw their own caption; decided at
// start-up. The save dialog keeps the platform's: it can be resized.
void SetOwnCaptions(bool own);
bool OwnCaptions();

// Gives the not yet shown window its own caption: the window loses the
// platform's title bar, its controls move down by the caption's height and
// the window grows by as much (a laid-out window gets the room as margins).
void UseOwnCaption(QWidget& window);
