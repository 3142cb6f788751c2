#pragma once

#include <windows.h>

#include <functional>

namespace tarvolin::forms {

// A system timer on a message-only window of its own, so it ticks whether or not any form is shown,
// and inside every message loop (a modal box, a menu, a window move). Interval 0 stops the ticks.
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    UINT Interval() const { return interval_; }
    void SetInterval(UINT milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The Timer event. A handler that throws is stopped at the callback; the timer keeps ticking.
    std::function<void()> OnTimer;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Apply();

    HWND window_ = nullptr;
    UINT interval_ = 0;
    bool enabled_ = true;
};

} // namespace tarvolin::forms
