#pragma once

#include <windows.h>

#include <vector>

#include "forms/key_routing.h"

namespace tarvolin::test {

// The pixel at a point of the screen, as the user sees it, as a BGR colour.
COLORREF ScreenPixel(POINT at);
// The pixels of an area of the screen, row by row.
std::vector<COLORREF> ScreenPixels(const RECT& area);
// A point of a window's client area on the screen.
POINT OnScreen(HWND window, int x, int y);
// The centre of a window on the screen.
POINT CentreOf(HWND window);
// A left click at a point of the screen, through the system's input queue: the window under the
// pointer gets it, as it gets the user's.
void ClickAt(POINT at);
// The same with the right button.
void RightClickAt(POINT at);

// Runs this thread's messages until the condition holds; false when it still fails at the deadline.
template <class Condition> bool PumpUntil(Condition condition, DWORD milliseconds = 10000) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            forms::DispatchQueued(msg);
        if (condition()) return true;
        if (GetTickCount() - start > milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

} // namespace tarvolin::test
