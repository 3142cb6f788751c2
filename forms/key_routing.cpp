#include "forms/key_routing.h"

#include <windows.h>

#include "forms/boundary.h"
#include "forms/form.h"
#include "forms/in_sight.h"
#include "forms/input.h"
#include "platform/dialog_window.h"
#include "platform/front_window.h"

namespace tarvolin::forms {

namespace {

Form* FormOf(HWND hwnd) {
    if (!hwnd) return nullptr;
    return dynamic_cast<Form*>(Window::FromHandle(GetAncestor(hwnd, GA_ROOT)));
}

// True when the message was taken and must not be dispatched.
bool Route(const MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    Form* form = FormOf(msg.hwnd);
    if (!form || !form->Loaded()) return false;
    DispatchScope scope(*form);
    // a key for a control out of sight (the focus left on a page that went) acts on nothing there
    if (msg.hwnd != form->hWnd() && !InSight(msg.hwnd)) {
        form->KeepFocusInSight();
        return true;
    }
    // with no window of it holding the focus the active form gets its keys as system keys, Alt or not
    const bool keyDown =
        msg.message == WM_KEYDOWN || (msg.message == WM_SYSKEYDOWN && !(HIWORD(msg.lParam) & KF_ALTDOWN));
    if (msg.message != WM_SYSCHAR && !keyDown && msg.message != WM_CHAR) return false;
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

// A key or button the user pressed.
bool IsPress(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

// A key for a system dialog (a message box) goes to the dialog manager, as the dialog's own loop gives it to
// it, also when a loop of ours runs inside that one (a tick's pump): Enter and Esc answer the box.
bool TakenByDialog(const MSG& msg) {
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    return platform::IsDialogWindow(root) && IsDialogMessageW(root, const_cast<MSG*>(&msg));
}

} // namespace

void DispatchQueued(const MSG& msg) {
    // the display's news older than the user's press are in: the windows stand where it shows them
    if (IsPress(msg.message)) platform::OwnersUnderWhatTheyOwn();
    if (TakenByDialog(msg)) return;
    bool taken = false;
    Guarded([&] { taken = Route(msg); });
    if (taken) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

} // namespace tarvolin::forms
