#pragma once

// The hand entry of a usage-log record: ForAdds.

#include "app/usagelog/usage_log.h"
#include "forms/form.h"

namespace tarvolin::platform {
class Clock;
}

namespace tarvolin::app {

class ForName;

// The hand entry: one usage-log record typed in by the user, appended at each click on "添 加". It
// stays open with its values for the next record until the user cancels it.
class ForAdds final : public forms::Form {
public:
    // logWindow is read again after each record stored; nullptr for none. The pickers start at the clock's time.
    ForAdds(UsageLog log, ForName* logWindow, platform::Clock& clock);

    void SkinButton1_Click();
    void SkinButton2_Click();

private:
    void Form_Load();

    UsageLog log_;
    ForName* logWindow_;
    platform::Clock& clock_;
};

} // namespace tarvolin::app
