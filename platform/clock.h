#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/wrapping_count.h"

namespace tarvolin::platform {

// The clocks the dialer reads: the wall clock's local date and time, to the millisecond, and a count of
// milliseconds that runs on at the machine's pace whatever the wall clock is set to, for lengths of time.
// Tests put a clock of their own in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual SYSTEMTIME LocalNow() = 0;
    // Only differences mean anything; setting the date or the time does not move it.
    virtual std::int64_t SteadyMilliseconds() = 0;
};

class SystemClock final : public Clock {
public:
    SYSTEMTIME LocalNow() override;
    std::int64_t SteadyMilliseconds() override;

private:
    // GetTickCount carried past its wraps, since Windows XP has no GetTickCount64; an open online period
    // reads it every second, far more often than once in 49.7 days.
    WrappingCount ticks_;
};

// A local date and time as milliseconds on one continuous count, so that differences run across midnight,
// month and year ends; SYSTEMTIME without its day of the week is the whole input.
std::int64_t MillisecondsOf(const SYSTEMTIME& time);
// The inverse of MillisecondsOf.
SYSTEMTIME TimeOfMilliseconds(std::int64_t milliseconds);

} // namespace tarvolin::platform
