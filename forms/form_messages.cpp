#include "forms/form.h"

#include <windowsx.h>

#include "forms/app.h"
#include "forms/input.h"
#include "forms/rgb_from_ole_color.h"
#include "forms/units.h"
#include "platform/front_window.h"

namespace tarvolin::forms {

namespace {

// The shell broadcasts it to every top-level window when it makes its taskbar.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

bool IsButtonDown(UINT mouseMessage) {
    return mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_MBUTTONDOWN ||
           mouseMessage == WM_XBUTTONDOWN;
}

// A registered message's number is 0 when it could not be registered: no message is then that one.
bool IsRegistered(UINT msg, UINT registered) { return registered != 0 && msg == registered; }

} // namespace

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsRegistered(msg, ComeForwardMessage())) return HandleComeForward() ? 1 : 0;
    if (IsRegistered(msg, TaskbarCreatedMessage())) {
        TaskbarCreated.Raise();
        return 0;
    }
    switch (msg) {
    case kFocusCheckMessage:
        focusCheckPostedTo_ = nullptr;
        KeepFocusInSight();
        return 0;
    case WM_CLOSE: Unload(UnloadMode::ControlMenu); return 0;
    case WM_QUERYENDSESSION: {
        if (unloading_) return TRUE;
        bool cancel = false;
        QueryUnload.Raise(cancel, UnloadMode::AppWindows);
        return cancel ? FALSE : TRUE;
    }
    case WM_ENDSESSION:
        if (!unloading_) EndSession.Raise(wParam != FALSE);  // also inside the load's own boxes
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hWnd(), &client);
        const COLORREF color = RgbFromOleColor(backColor_);
        platform::unique_hbrush brush(CreateSolidBrush(color == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : color));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush.get());
        return 1;
    }
    case WM_ACTIVATE: return HandleActivate(wParam, lParam);
    case WM_SETCURSOR:
        // the system's answer to a press on a window it gives no part of the press: the window held disabled, or
        // minimised to a strip of no caption; the window in front of it, or the window itself, comes forward
        if (IsButtonDown(HIWORD(lParam))) {
            if (LOWORD(lParam) == static_cast<WORD>(HTERROR)) platform::ClickOnHeld(hWnd());
            else if (LOWORD(lParam) == HTNOWHERE && IsIconic(hWnd())) platform::BringForward(hWnd());
        }
        return DefaultProc(msg, wParam, lParam);
    case WM_SIZE:
        // what stands in front of it goes with it when it is minimised, and comes back with it
        if (wParam == SIZE_MINIMIZED || windowState_ == WindowState::Minimized)
            platform::FollowOwnersMinimise(hWnd(), wParam == SIZE_MINIMIZED);
        if (wParam == SIZE_MINIMIZED) windowState_ = WindowState::Minimized;
        else if (wParam == SIZE_MAXIMIZED) windowState_ = WindowState::Maximized;
        else if (wParam == SIZE_RESTORED) windowState_ = WindowState::Normal;
        SyncRectFromWindow();
        if (loaded_) {
            LayoutAligned();
            ++resizeCount_;
            Resize.Raise();
        }
        return 0;
    case WM_MOVE: SyncRectFromWindow(); return 0;
    case WM_WINDOWPOSCHANGING: {
        const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
        // its own "always on top" asked for; the program's own placing sends no WM_WINDOWPOSCHANGING
        if (!(place->flags & SWP_NOZORDER) &&
            (place->hwndInsertAfter == HWND_TOPMOST || place->hwndInsertAfter == HWND_NOTOPMOST))
            platform::AskedForTopmost(hWnd(), place->hwndInsertAfter == HWND_TOPMOST);
        return DefaultProc(msg, wParam, lParam);
    }
    case WM_WINDOWPOSCHANGED:
        if (!(reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOZORDER)) platform::KeepInFront(hWnd());
        return DefaultProc(msg, wParam, lParam); // which gives WM_MOVE and WM_SIZE
    case WM_MOUSEMOVE:
        MouseMove.Raise(ButtonsFromKeyFlags(wParam), ShiftState(),
                        static_cast<float>(PixelScale::Screen().TwipsX(GET_X_LPARAM(lParam))),
                        static_cast<float>(PixelScale::Screen().TwipsY(GET_Y_LPARAM(lParam))));
        return 0;
    default: return DefaultProc(msg, wParam, lParam);
    }
}

} // namespace tarvolin::forms
