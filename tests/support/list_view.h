#pragma once

#include <windows.h>
#include <commctrl.h>

#include "forms/key_routing.h"

namespace tarvolin::test {

// A left click on a row of a report list view, as the mouse gives it, with the messages it queues run.
// False when the list view has no such row.
inline bool ClickListRow(HWND listView, int row) {
    RECT box{LVIR_BOUNDS, 0, 0, 0};
    if (!SendMessageW(listView, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&box))) return false;
    const LPARAM at = MAKELPARAM(box.left + 20, (box.top + box.bottom) / 2);
    PostMessageW(listView, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(listView, WM_LBUTTONUP, 0, at);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        forms::DispatchQueued(msg);
    return true;
}

} // namespace tarvolin::test
