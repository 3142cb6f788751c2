/*
 * Paints a container's back colour and, over it, the lines it holds. A normal paint, an erase
 * request and a print request all go through the same two painting helpers, so a child that asks
 * what lies behind it gets the same picture as the screen. Other messages go on to the base
 * control.
 */
#include "forms/intrinsic/container_control.h"

#include "platform/handles.h"
#include "forms/intrinsic/line.h"
#include "forms/parent_background.h"
#include "forms/user_control.h"

namespace tarvolin::forms {

ContainerControl::ContainerControl() {
    SetTabStop(false);
}

void ContainerControl::SetBackColor(OleColor color) {
    back_.SetColor(color);
    // Before the window exists the colour is only stored; the first paint picks it up.
    if (!hWnd()) return;
    // Children are redrawn too, since transparent ones show this colour through themselves.
    RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    ContainerDrew(*this);
}

void ContainerControl::CreateContainerWindow(const wchar_t* className, HWND parent, const RECT& pixels, DWORD exStyle) {
    RegisterWindowClass(className, 0); // no double clicks: a second press is a press
    CreateHandle(exStyle, className, nullptr, ChildStyle() | WS_CLIPCHILDREN, pixels, parent);
}

void ContainerControl::PaintBackground(HDC dc) {
    RECT client;
    GetClientRect(hWnd(), &client);
    FillRect(dc, &client, back_.Brush());
}

void ContainerControl::PaintLines(HDC dc) {
    // Lines have no window, so they are drawn here, later ones over earlier ones.
    for (Control* control : ContainedControls())
        if (auto* line = dynamic_cast<Line*>(control)) line->Draw(dc);
}

LRESULT ContainerControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        PaintBackground(reinterpret_cast<HDC>(wParam));
        // Non-zero tells the system that the background is done.
        return 1;
    case WM_PRINTCLIENT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (lParam & PRF_ERASEBKGND) PaintBackground(dc);
        PaintLines(dc);
        return 0;
    }
    case WM_PAINT: {
        platform::PaintDC paint(hWnd());
        PaintBuffered(hWnd(), paint.get(), [this](HDC dc, const RECT&) {
            PaintBackground(dc);
            PaintLines(dc);
        });
        return 0;
    }
    default:
        return Control::HandleMessage(msg, wParam, lParam);
    }
}

void ContainerControl::ReadProperties(const PropertyBag& settings) {
    SetBackColor(settings.ReadColor(L"BackColor", kButtonFace));
}

} // namespace tarvolin::forms
