/*
 * Provides a plain top-level window for child controls and a message loop for tests to run.
 * Messages to the window are first offered to the child they concern, and the rest get the default
 * handling.
 */
#include "tests/forms_controls/host_window.h"

#include "forms/reflect.h"

namespace tarvolin::test {

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (forms::ReflectToChild(msg, wParam, lParam, result)) return result;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The static's initializer runs once, so later windows reuse the class and don't register it
// again.
const wchar_t* HostClass() {
    static const wchar_t* name = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = HostProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = L"TarvolinTestHost";
        RegisterClassExW(&wc);
        return wc.lpszClassName;
    }();
    return name;
}

} // namespace

HostWindow::HostWindow() {
    hwnd_ = CreateWindowExW(0, HostClass(), L"host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 100, 100, 640, 480, nullptr,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
}

HostWindow::~HostWindow() {
    DestroyWindow(hwnd_);
}

void PumpMessages(DWORD milliseconds) {
    DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Sleeps until input comes or 10 ms pass, so the wait doesn't spin. The unsigned
        // subtraction below stays right when the tick count wraps, and with 0 milliseconds it ends
        // the loop after one pass.
        if (milliseconds) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

} // namespace tarvolin::test
