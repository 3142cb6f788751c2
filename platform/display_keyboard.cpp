#include "platform/display_keyboard.h"

#include "platform/shown_window.h"

namespace tarvolin::platform {

namespace {

// The window whose focus news is kept from it, and the procedure it had.
HWND g_quietWindow = nullptr;
WNDPROC g_quietProcedure = nullptr;

LRESULT CALLBACK QuietAboutTheFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == g_quietWindow && (message == WM_KILLFOCUS || message == WM_SETFOCUS)) return 0;
    return CallWindowProcW(g_quietProcedure, window, message, wParam, lParam);
}

// For its length the window hears nothing of the focus leaving it and coming back: its procedure, a control's or
// the system's, is put aside, and is back as the scope ends.
class FocusNewsKept {
public:
    explicit FocusNewsKept(HWND window) {
        const auto procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuietAboutTheFocus)));
        if (!procedure) return;
        g_quietWindow = window;
        g_quietProcedure = procedure;
    }
    ~FocusNewsKept() {
        if (!g_quietWindow) return;
        if (GetWindowLongPtrW(g_quietWindow, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&QuietAboutTheFocus))
            SetWindowLongPtrW(g_quietWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_quietProcedure));
        g_quietWindow = nullptr;
        g_quietProcedure = nullptr;
    }
    FocusNewsKept(const FocusNewsKept&) = delete;
    FocusNewsKept& operator=(const FocusNewsKept&) = delete;

    bool Kept() const { return g_quietWindow != nullptr; }
};

} // namespace

void AskForTheDisplayKeyboard(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (!root || root != GetActiveWindow() || !IsShown(root) || g_quietWindow) return;
    HWND focus = GetFocus();
    if (!focus || (focus != root && !IsChild(root, focus))) {
        SetFocus(root); // the focus is not in it: it takes it
        return;
    }
    FocusNewsKept quiet(focus);
    if (!quiet.Kept()) return; // a focus moved away would be told to the window that holds it
    SetFocus(nullptr);
    SetFocus(focus);
}

} // namespace tarvolin::platform
