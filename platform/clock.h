#pragma once

#include <windows.h>

#include <cstdint>

namespace tarvolin::platform {

// The wall clock the dialer reads: local date and time, to the millisecond. Tests put a clock of their
// own in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual SYSTEMTIME LocalNow() = 0;
};

class SystemClock final : public Clock {
public:
    SYSTEMTIME LocalNow() override;
};

// A local date and time as milliseconds on one continuous count, so that differences run across midnight,
// month and year ends; SYSTEMTIME without its day of the week is the whole input.
std::int64_t MillisecondsOf(const SYSTEMTIME& time);
// The inverse of MillisecondsOf.
SYSTEMTIME TimeOfMilliseconds(std::int64_t milliseconds);

} // namespace tarvolin::platform
