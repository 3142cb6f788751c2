/*
 * Keeps a single one-pixel popup window and decides when it goes out of sight. ShowKeyboardStandIn
 * creates it on first use and reuses it after; when it loses activation, its window procedure
 * posts a message or starts a timer, and both end in HideUnlessActive. The handle is shared
 * without a lock and the active window is looked up per thread, so these functions belong on one
 * thread.
 */
#include "platform/keyboard_stand_in.h"

namespace tarvolin::platform {

namespace {

constexpr wchar_t kClassName[] = L"TarvolinKeyboardStandIn";
constexpr COLORREF kClear = RGB(255, 0, 255); // the colour the display leaves out of the window
enum : UINT_PTR { kLingerTimer = 1 };
constexpr UINT kLingers = 1000;              // ms after another program became active
constexpr UINT kHideMessage = WM_USER + 1;

HWND g_standIn = nullptr;

void HideUnlessActive(HWND window) {
    KillTimer(window, kLingerTimer);
    // Activation may have come back while the message or timer was pending, so it is checked
    // again.
    if (GetActiveWindow() != window) ShowWindow(window, SW_HIDE);
}

LRESULT CALLBACK StandInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE) {
            KillTimer(window, kLingerTimer);
            break;
        }
        // On deactivation lParam names the window becoming active, and may be null when that
        // belongs to another program; null takes the timer path.
        if (HWND next = reinterpret_cast<HWND>(lParam);
            next && GetWindowThreadProcessId(next, nullptr) == GetCurrentThreadId())
            PostMessageW(window, kHideMessage, 0, 0); // once that window's request has gone to the display
        else
            SetTimer(window, kLingerTimer, kLingers, nullptr);
        break;
    case WM_TIMER:
        if (wParam == kLingerTimer) HideUnlessActive(window);
        return 0;
    case kHideMessage:
        HideUnlessActive(window);
        return 0;
    case WM_NCDESTROY:
        // Forgotten once destroyed, so the next ShowKeyboardStandIn makes a new one.
        if (g_standIn == window) g_standIn = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MadeStandIn() {
    static const ATOM registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &StandInProcedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = CreateSolidBrush(kClear); // the class's for the program's life
        wc.lpszClassName = kClassName;
        return RegisterClassExW(&wc);
    }();
    if (!registered) return nullptr;
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_LAYERED, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window) SetLayeredWindowAttributes(window, kClear, 0, LWA_COLORKEY);
    return window;
}

} // namespace

HWND ShowKeyboardStandIn(POINT at) {
    if (!g_standIn || !IsWindow(g_standIn)) g_standIn = MadeStandIn();
    if (!g_standIn) return nullptr;
    KillTimer(g_standIn, kLingerTimer);
    // A box may have disabled it along with the thread's other windows, and a disabled window
    // takes no keyboard input.
    EnableWindow(g_standIn, TRUE);
    SetWindowPos(g_standIn, HWND_TOP, at.x, at.y, 1, 1, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return g_standIn;
}

bool IsKeyboardStandIn(HWND window) {
    return window && window == g_standIn;
}

void HideKeyboardStandIn() {
    if (!g_standIn) return;
    KillTimer(g_standIn, kLingerTimer);
    ShowWindow(g_standIn, SW_HIDE);
}

} // namespace tarvolin::platform
