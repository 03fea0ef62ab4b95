#pragma once
// A message map is a constant table of {message, notification, control id,
// handler}; one dispatcher walks it. No connections are made per control.

#include <span>

#include "win_types.h"

template <class T>
struct MessageMapEntry {
    UINT message;
    UINT code;  // notification, for WM_COMMAND
    int id;     // control id, for WM_COMMAND
    void (T::*handler)() = nullptr;
    HICON (T::*iconHandler)() = nullptr;  // for WM_QUERYDRAGICON
};

// Runs the first entry of map that matches; false when none does.
template <class T>
bool DispatchMessageMap(T& target, std::span<const MessageMapEntry<T>> map, UINT message, UINT code,
                        int id, HICON* iconResult = nullptr) {
    for (const auto& entry : map) {
        if (entry.message != message) continue;
        if (message == WM_COMMAND && (entry.code != code || entry.id != id)) continue;
        if (entry.iconHandler != nullptr) {
            const HICON icon = (target.*entry.iconHandler)();
            if (iconResult != nullptr) *iconResult = icon;
        } else if (entry.handler != nullptr) {
            (target.*entry.handler)();
        }
        return true;
    }
    return false;
}
