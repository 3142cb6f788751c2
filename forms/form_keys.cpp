#include "forms/form.h"

#include "forms/tab_order.h"

namespace tarvolin::forms {

namespace {

bool IsInside(HWND window, HWND root) { return window && (window == root || IsChild(root, window)); }

} // namespace

void Form::FocusNextControl(bool forward) {
    if (!hWnd()) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd()) focus = nullptr;
    if (HWND next = NextTabStop(*this, focus, forward)) ::SetFocus(next);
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
    // the control that had the focus gets it back; at first the first tab stop
    HWND target = IsInside(lastFocus_, hWnd()) ? lastFocus_ : NextTabStop(*this, nullptr, true);
    if (target && !HIWORD(wParam)) {
        ::SetFocus(target);
        return 0;
    }
    return DefaultProc(WM_ACTIVATE, wParam, lParam);
}

} // namespace tarvolin::forms
