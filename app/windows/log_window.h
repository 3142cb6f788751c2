#pragma once

// The usage-log window: ForName.

#include <memory>
#include <string>

#include "app/usagelog/log_listing.h"
#include "forms/form.h"

namespace tarvolin::forms {
class Grid;
class StatusBar;
} // namespace tarvolin::forms

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

class ForAdds;

// The usage-log window: the records in a grid with their count and total duration, a filter by the
// year, month and day of their start, a delete of the selected record, and the way to the hand entry.
// The object outlives its window: the hand entry reloads it even while it is closed. The main window that
// shows it waits disabled behind it until it unloads (KeepDisabledBehind).
class ForName final : public forms::Form {
public:
    // The clock is the hand entry's.
    ForName(UsageLog log, platform::Clock& clock);
    ~ForName() override;

    // Reads the whole table again into the grid, count and total; loads the window (hidden) when it
    // is not loaded. A log that cannot be read is told, and the window stays usable.
    void Form_Load();

    void cmdSearch_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdExit_Click();

    // The hand entry that "添 加" shows; its object lives as long as this one.
    ForAdds& AddWindow();

private:
    void ReadWholeLog();
    void ShowListing();
    void ShowCount();
    void ShowTotal();
    void Tell(LogError error);
    forms::Grid& DataGrid1() const;
    forms::StatusBar& StatusBar1() const;

    UsageLog log_;
    UsageLogListing listing_;
    platform::Clock& clock_;
    std::unique_ptr<ForAdds> addWindow_;
};

} // namespace tarvolin::app
