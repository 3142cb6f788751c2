#include "forms/form.h"

#include "forms/in_sight.h"
#include "forms/tab_order.h"
#include "platform/after_pending_messages.h"
#include "platform/front_window.h"

namespace tarvolin::forms {

namespace {

bool IsInside(HWND window, HWND root) { return window && (window == root || IsChild(root, window)); }

// The window and each one it lies in, up to the form, take input, and it stands in sight.
bool CanHoldFocus(HWND window, HWND form) {
    for (HWND at = window; at && at != form; at = GetParent(at))
        if (!IsWindowEnabled(at)) return false;
    return InSight(window);
}

bool TakesFocus(HWND window, HWND form) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) && CanHoldFocus(window, form);
}

} // namespace

void Form::FocusNextControl(bool forward) {
    if (!hWnd()) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd()) focus = nullptr;
    if (HWND next = NextTabStop(*this, focus, forward)) ::SetFocus(next);
}

// Never the next stop: a key pressed again (Enter twice, a held key) would act on a control the user did not
// aim at. A container that takes the focus (a tab strip) does nothing with Enter or Space, nor does the form.
HWND Form::FocusAround(HWND leaving) const {
    for (HWND around = GetParent(leaving); around && around != hWnd(); around = GetParent(around))
        if (TakesFocus(around, hWnd())) return around;
    return hWnd();
}

HWND Form::FocusTarget(HWND wanted) const {
    if (!IsInside(wanted, hWnd())) return NextTabStop(*this, nullptr, true);
    if (wanted == hWnd() || CanHoldFocus(wanted, hWnd())) return wanted;
    return FocusAround(wanted);
}

void Form::FocusAwayFrom(HWND leaving) {
    HWND focus = GetFocus();
    if (!hWnd() || !leaving || leaving == hWnd() || !IsInside(focus, leaving)) return;
    ::SetFocus(FocusAround(leaving));
}

void Form::KeepFocusInSight() {
    if (!hWnd() || !IsWindowVisible(hWnd()) || IsIconic(hWnd())) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd() || InSight(focus)) return;
    ::SetFocus(FocusTarget(focus));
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
        if (IsInside(focus, hWnd())) lastFocus_ = focus;
        Deactivate.Raise();
        return 0;
    }
    // the display raises the window it activates over what stands in front of it, without a word of it
    HWND window = hWnd();
    platform::AfterPendingMessages([window] { platform::KeepInFrontOnTheDisplay(window); });
    const AliveToken token = Token();
    Activate.Raise();
    if (!token || !hWnd()) return 0;
    // the window that had the focus gets it back, unless it was disabled, hidden or went out of sight
    // meanwhile (the window in the tray or held behind a box); at first the first tab stop
    HWND target = FocusTarget(lastFocus_);
    if (target && !HIWORD(wParam)) {
        ::SetFocus(target);
        return 0;
    }
    return DefaultProc(WM_ACTIVATE, wParam, lParam);
}

} // namespace tarvolin::forms
