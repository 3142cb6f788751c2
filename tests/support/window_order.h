#pragma once

// Where top-level windows stand and which of them takes the keys: Above, HasKeyboard.

#include <windows.h>

namespace tarvolin::test {

// Whether a stands above b among the top-level windows.
inline bool Above(HWND a, HWND b) {
    for (HWND below = GetWindow(a, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        if (below == b) return true;
    return false;
}

// Whether the window is the foreground window and holds its thread's focus, itself or by a control: where the
// keys go. Its thread may be another process's.
inline bool HasKeyboard(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetForegroundWindow() != window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return false;
    return info.hwndFocus && (info.hwndFocus == window || IsChild(window, info.hwndFocus));
}

} // namespace tarvolin::test
