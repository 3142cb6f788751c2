#pragma once

#include <windows.h>

#include <string>

#include "app/online/scheduled_disconnect.h"

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

class TimedView;

// The "定时操作" tab: its check boxes, pickers and "应用", and the power action that the 1 s tick runs.
// The times live only in the main window's fields; nothing here is saved.
class TimedTab {
public:
    TimedTab(TimedView& view, platform::Clock& clock) : view_(view), clock_(clock) {}
    TimedTab(const TimedTab&) = delete;
    TimedTab& operator=(const TimedTab&) = delete;

    void Check1_Click();
    void Check3_Click();
    // The Change of any of the four pickers.
    void DTPicker_Change();
    void cmdTime_Click();

    // The first step of the 1 s tick: powers off or restarts when the applied time falls due while
    // Check1 is ticked and ComTime names one of the two actions.
    void PowerActionTick();

private:
    TimedView& view_;
    platform::Clock& clock_;
    // the disconnect's rule: due once, at the first tick at or after its second, so a second in which the
    // thread was held cannot pass it by
    ScheduledDisconnect powerDue_;
};

// "yyyy-mm-dd hh:mm:ss" of a date picker's date and a time picker's time.
std::wstring MomentText(const SYSTEMTIME& date, const SYSTEMTIME& time);

} // namespace tarvolin::app
