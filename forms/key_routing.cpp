#include "forms/key_routing.h"

#include <windows.h>

#include "forms/boundary.h"
#include "forms/form.h"
#include "forms/input.h"

namespace tarvolin::forms {

namespace {

Form* FormOf(HWND hwnd) {
    if (!hwnd) return nullptr;
    return dynamic_cast<Form*>(Window::FromHandle(GetAncestor(hwnd, GA_ROOT)));
}

// True when the message was taken and must not be dispatched.
bool Route(const MSG& msg) {
    if (msg.message != WM_SYSCHAR && msg.message != WM_KEYDOWN && msg.message != WM_CHAR) return false;
    Form* form = FormOf(msg.hwnd);
    if (!form || !form->Loaded()) return false;
    DispatchScope scope(*form);
    if (msg.message == WM_CHAR) {
        if (!form->KeyPreview()) return false;
        const AliveToken token = form->Token();
        int keyAscii = static_cast<int>(msg.wParam);
        form->KeyPress.Raise(keyAscii);
        return keyAscii == 0 || !token; // a form that unloaded has no control left to take it
    }
    if (msg.message == WM_SYSCHAR) {
        if (!(HIWORD(msg.lParam) & KF_ALTDOWN)) return false;
        return form->RouteAccessKey(static_cast<int>(msg.wParam));
    }
    if (msg.wParam != VK_TAB || (ShiftState() & (kCtrlMask | kAltMask))) return false;
    form->FocusNextControl(!(ShiftState() & kShiftMask));
    return true;
}

} // namespace

void DispatchQueued(const MSG& msg) {
    bool taken = false;
    Guarded([&] { taken = Route(msg); });
    if (taken) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

} // namespace tarvolin::forms
