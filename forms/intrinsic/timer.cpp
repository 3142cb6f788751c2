#include "forms/intrinsic/timer.h"

#include "forms/error.h"
#include "forms/window.h"

namespace tarvolin::forms {

// The message-only window whose system timer drives a Timer. It lives apart from the control, so
// the control stays windowless; it may outlive the control for the rest of a tick's dispatch.
class Timer::TickWindow : public Window {
public:
    explicit TickWindow(Timer& owner) : owner_(&owner) {
        const wchar_t* name = RegisterWindowClass(L"TarvolinTimer", 0);
        CreateHandle(0, name, nullptr, 0, RECT{}, HWND_MESSAGE);
    }
    void Start(UINT interval) { SetTimer(hWnd(), kTimerId, interval, nullptr); }
    void Stop() { KillTimer(hWnd(), kTimerId); }
    void Orphan() {
        Stop();
        owner_ = nullptr;
    }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_TIMER && wParam == kTimerId) {
            if (owner_) owner_->Tick();
            return 0;
        }
        return DefaultProc(msg, wParam, lParam);
    }

private:
    static constexpr UINT_PTR kTimerId = 1;
    Timer* owner_;
};

Timer::Timer() {
    SetTabStop(false);
}

Timer::~Timer() {
    if (!ticks_) return;
    ticks_->Orphan();
    Retire(std::move(ticks_)); // deleted now, or when the tick under way returns
}

void Timer::SetInterval(UINT milliseconds) {
    interval_ = milliseconds;
    Apply();
}

void Timer::CreateWindowIn(HWND, const RECT&) {
    if (!ticks_) ticks_ = std::make_unique<TickWindow>(*this);
    Apply();
}

void Timer::Terminate() {
    if (ticks_) ticks_->Stop();
}

void Timer::Apply() {
    if (!ticks_) return;
    if (Enabled() && interval_ > 0)
        ticks_->Start(interval_); // a running timer starts its count again
    else
        ticks_->Stop();
}

void Timer::Tick() {
    RaiseEvent(TimerEvent); // an unload inside the handler frees this timer only after it
}

void Timer::ReadProperties(const PropertyBag& settings) {
    const std::int32_t interval = settings.ReadLong(L"Interval", 0);
    if (interval < 0 || interval > 65535)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue),
                           L"Interval");
    SetInterval(static_cast<UINT>(interval));
}

} // namespace tarvolin::forms
