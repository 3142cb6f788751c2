#pragma once

#include <windows.h>

namespace tarvolin::forms {

// Paints into dc what the parent shows behind the child: its background (WM_ERASEBKGND) and
// its own drawing (WM_PRINTCLIENT), shifted to the child's place. A transparent control paints
// this first, then its own content.
void PaintParentBackground(HWND child, HDC dc);

// Paints a child window's content through one memory bitmap, so nothing flickers: paint receives
// the memory DC and the client rectangle.
template <class Paint> void PaintBuffered(HWND hwnd, HDC target, Paint&& paint);

} // namespace tarvolin::forms

#include "platform/handles.h"

namespace tarvolin::forms {

template <class Paint> void PaintBuffered(HWND hwnd, HDC target, Paint&& paint) {
    RECT client;
    GetClientRect(hwnd, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    platform::unique_hdc memory(CreateCompatibleDC(target));
    platform::unique_hbitmap bitmap(CreateCompatibleBitmap(target, client.right, client.bottom));
    {
        platform::SelectedObject selected(memory.get(), bitmap.get());
        paint(memory.get(), client);
        BitBlt(target, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
    }
}

} // namespace tarvolin::forms
