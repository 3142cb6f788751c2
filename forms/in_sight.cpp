#include "forms/in_sight.h"

namespace tarvolin::forms {

namespace {

bool IsChildWindow(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0; }

RECT ClientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

} // namespace

bool InSight(HWND window) {
    if (!window || !IsWindow(window)) return false;
    if (!IsChildWindow(window)) return true; // a form is the sight itself
    RECT seen{};
    GetWindowRect(window, &seen);
    for (HWND at = window; IsChildWindow(at);) {
        // the form's own showing is its matter, not its controls': only the windows inside it count
        if (!(GetWindowLongPtrW(at, GWL_STYLE) & WS_VISIBLE)) return false;
        HWND holder = GetParent(at);
        if (!holder) return false;
        if (IsChildWindow(holder) || !IsIconic(holder)) {
            const RECT area = ClientOnScreen(holder);
            if (!IntersectRect(&seen, &seen, &area)) return false;
        }
        at = holder;
    }
    return true;
}

} // namespace tarvolin::forms
