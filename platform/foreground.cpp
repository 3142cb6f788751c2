/*
 * Moves foreground and focus to a window, at once or from a one-shot thread timer that asks a
 * stored callback for the window.
 */
#include "platform/foreground.h"

#include <utility>

namespace tarvolin::platform {

namespace {

UINT_PTR g_takeAgain = 0;

std::function<HWND()>& Front() {
    static std::function<HWND()> front;
    return front;
}

void CALLBACK TakeForegroundAgain(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    g_takeAgain = 0;
    try {
        // Emptied before the call, so a request made inside the callback is kept for the next
        // timer.
        const std::function<HWND()> front = std::exchange(Front(), nullptr);
        if (!front) return;
        if (HWND window = front()) TakeForeground(window);
    } catch (...) {
        // nothing crosses into user32; the window keeps the foreground it has
    }
}

} // namespace

void TakeForeground(HWND window) {
    SetForegroundWindow(window);
    HWND focus = GetFocus();
    // Without this, a window already holding the focus would see no change.
    SetFocus(nullptr);
    SetFocus(window);
    if (focus && IsChild(window, focus)) SetFocus(focus);
}

void TakeForegroundAgainSoon(std::function<HWND()> front) {
    Front() = std::move(front);
    if (!g_takeAgain) g_takeAgain = SetTimer(nullptr, 0, 0, &TakeForegroundAgain);
}

} // namespace tarvolin::platform
