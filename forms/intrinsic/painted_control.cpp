/*
 * Funnels screen painting and print requests into the subclass's Paint through PaintBuffered,
 * answers hit tests and erasing itself, and leaves the other messages to Control.
 */
#include "forms/intrinsic/painted_control.h"

#include "platform/handles.h"
#include "forms/parent_background.h"

namespace tarvolin::forms {

PaintedControl::PaintedControl() {
    SetTabStop(false);
}

void PaintedControl::CreatePaintedWindow(const wchar_t* className, const wchar_t* text, HWND parent,
                                         const RECT& pixels) {
    RegisterWindowClass(className, 0);
    CreateHandle(0, className, text, ChildStyle(), pixels, parent);
}

void PaintedControl::Redraw() {
    if (hWnd()) InvalidateRect(hWnd(), nullptr, FALSE);
}

LRESULT PaintedControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    auto paint = [this](HDC dc, const RECT& client) { Paint(dc, client); };
    switch (msg) {
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    // Reports the background as erased: the buffered copy covers the whole client area, and
    // filling it beforehand would flicker.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        platform::PaintDC target(hWnd());
        PaintBuffered(hWnd(), target.get(), paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        // The sender supplies the DC in wParam, so no paint session is opened.
        PaintBuffered(hWnd(), reinterpret_cast<HDC>(wParam), paint);
        return 0;
    default:
        return Control::HandleMessage(msg, wParam, lParam);
    }
}

} // namespace tarvolin::forms
