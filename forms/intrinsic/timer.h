#pragma once

#include <windows.h>

#include <memory>

#include "forms/control.h"
#include "forms/event.h"

namespace tarvolin::forms {

// A windowless timer. While its form is loaded, it is Enabled and its Interval is above 0, a system
// timer on a message-only window raises TimerEvent on the user-interface thread, in every message
// loop (a modal box, a menu, a window move). A handler that throws is stopped at the callback and
// the timer keeps ticking; a handler may unload the timer's form.
class Timer : public Control {
public:
    Timer();
    ~Timer() override;

    UINT Interval() const { return interval_; }
    // Restarts the count; 0 stops the ticks.
    void SetInterval(UINT milliseconds);

    Event<> TimerEvent;

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    void Terminate() override;
    void EnabledChanged() override { Apply(); }

private:
    class TickWindow;
    void Apply();
    void Tick();

    std::unique_ptr<TickWindow> ticks_;
    UINT interval_ = 0;
};

} // namespace tarvolin::forms
