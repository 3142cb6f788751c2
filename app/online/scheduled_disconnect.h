#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tarvolin::app {

// The scheduled disconnect time as the monitor follows it. A time ("yyyy-mm-dd hh:mm:ss") falls due once,
// at the first tick at or after its second, however long the thread was held across it; a time already
// past when it was applied never falls due.
class ScheduledDisconnect {
public:
    // At a tick: true when the time falls due now and the box "定时断网" is ticked. A due time is used up
    // either way, so the ticks after it (of the same second too) find nothing to do.
    bool TakeDue(std::wstring_view breakAt, bool ticked, const SYSTEMTIME& now);

private:
    std::wstring applied_; // the time last seen; a new text is a new apply
    bool pending_ = false;
};

} // namespace tarvolin::app
