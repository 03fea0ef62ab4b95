#pragma once
// What the Wayland compositor offers, read from its registry before the
// toolkit starts. Qt decides at start-up which input method to use and,
// per window, whether to draw its own title bar; these two facts let the
// program make those choices safely first.

struct WaylandOffer {
    bool reached = false;            // a compositor answered
    bool seat = false;               // it has a seat: a keyboard or pointer can exist
    bool serverDecorations = false;  // it draws title bars for its clients
};

// Asks the compositor that Qt would connect to, unless QT_QPA_PLATFORM names
// another platform. A connection and one round trip: a millisecond or less.
WaylandOffer ProbeWaylandCompositor();
