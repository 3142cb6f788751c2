#include "forms/form.h"

#include "forms/in_sight.h"
#include "forms/tab_order.h"

namespace tarvolin::forms {

namespace {

bool IsInside(HWND window, HWND root) { return window && (window == root || IsChild(root, window)); }

bool TakesFocus(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    return (style & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP)) == (WS_VISIBLE | WS_TABSTOP) && InSight(window);
}

} // namespace

void Form::FocusNextControl(bool forward) {
    if (!hWnd()) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd()) focus = nullptr;
    if (HWND next = NextTabStop(*this, focus, forward)) ::SetFocus(next);
}

HWND Form::FocusInSight(HWND wanted) const {
    if (!IsInside(wanted, hWnd()) || wanted == hWnd()) return NextTabStop(*this, nullptr, true);
    if (InSight(wanted)) return wanted;
    // out of sight: the container around it that takes the focus (a tab strip whose page went), as a
    // click on it would, else the next stop
    for (HWND around = GetParent(wanted); around && around != hWnd(); around = GetParent(around))
        if (TakesFocus(around)) return around;
    return NextTabStop(*this, wanted, true);
}

void Form::KeepFocusInSight() {
    if (!hWnd() || !IsWindowVisible(hWnd()) || IsIconic(hWnd())) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd() || InSight(focus)) return;
    HWND target = FocusInSight(focus);
    ::SetFocus(target ? target : hWnd()); // with no stop in sight the form takes the keys, which do nothing
}

// A control moved or took the focus: once the handler that did it has run (a tab switch moves one control
// after another), the focus must not be left on one that went out of sight.
void Form::CheckFocusInSightLater() {
    // one check at a time for the window; a window made again by a later load gets its own
    if (!hWnd() || focusCheckPostedTo_ == hWnd()) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd()) return;
    if (PostMessageW(hWnd(), kFocusCheckMessage, 0, 0)) focusCheckPostedTo_ = hWnd();
}

LRESULT Form::HandleActivate(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (IsInside(focus, hWnd()) && focus != hWnd()) lastFocus_ = focus;
        Deactivate.Raise();
        return 0;
    }
    const AliveToken token = Token();
    Activate.Raise();
    if (!token || !hWnd()) return 0;
    // the control that had the focus gets it back, unless it went out of sight meanwhile; at first the
    // first tab stop
    HWND target = FocusInSight(lastFocus_);
    if (target && !HIWORD(wParam)) {
        ::SetFocus(target);
        return 0;
    }
    return DefaultProc(WM_ACTIVATE, wParam, lParam);
}

} // namespace tarvolin::forms
