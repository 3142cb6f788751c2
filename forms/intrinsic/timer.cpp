#include "forms/intrinsic/timer.h"

namespace tarvolin::forms {

namespace {

constexpr wchar_t kTimerClass[] = L"TarvolinTimer";
constexpr UINT_PTR kTimerId = 1;

void RegisterTimerClass() {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW; // replaced per window once its object is known
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kTimerClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;
}

} // namespace

Timer::Timer() {
    RegisterTimerClass();
    window_ = CreateWindowExW(0, kTimerClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                              nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Timer::Proc));
}

Timer::~Timer() {
    if (window_) DestroyWindow(window_); // also ends its system timer
}

void Timer::SetInterval(UINT milliseconds) {
    interval_ = milliseconds;
    Apply();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

void Timer::Apply() {
    if (enabled_ && interval_ > 0)
        SetTimer(window_, kTimerId, interval_, nullptr); // restarts the count when it already runs
    else
        KillTimer(window_, kTimerId);
}

LRESULT CALLBACK Timer::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_TIMER || wParam != kTimerId) return DefWindowProcW(hwnd, msg, wParam, lParam);
    auto* self = reinterpret_cast<Timer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // the handler may destroy this timer (by unloading its form): nothing of it is touched afterwards
    try {
        if (self && self->OnTimer) {
            auto handler = self->OnTimer;
            handler();
        }
    } catch (...) {
        OutputDebugStringW(L"Tarvolin: a Timer handler failed\n");
    }
    return 0;
}

} // namespace tarvolin::forms
