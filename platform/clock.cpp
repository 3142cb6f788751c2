/*
 * Times become milliseconds by way of FILETIME's 100 ns ticks, counted from the start of 1601,
 * while the steady count comes from GetTickCount, extended by ticks_.
 */
#include "platform/clock.h"

namespace tarvolin::platform {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10000; // FILETIME counts 100 ns

} // namespace

SYSTEMTIME SystemClock::LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

std::int64_t SystemClock::SteadyMilliseconds() {
    return static_cast<std::int64_t>(ticks_.Extend(GetTickCount()));
}

std::int64_t MillisecondsOf(const SYSTEMTIME& time) {
    // FILETIME's arithmetic only: the time stays local, no zone is applied
    FILETIME file{};
    // A date that doesn't exist, such as 30 February, gives 0, the same as midnight on 1 January
    // 1601.
    if (!SystemTimeToFileTime(&time, &file)) return 0;
    ULARGE_INTEGER ticks;
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    // Half a second past that midnight is 5,000,000 ticks, hence 500; a remainder below a
    // millisecond is dropped.
    return static_cast<std::int64_t>(ticks.QuadPart / kTicksPerMillisecond);
}

SYSTEMTIME TimeOfMilliseconds(std::int64_t milliseconds) {
    ULARGE_INTEGER ticks;
    ticks.QuadPart = static_cast<ULONGLONG>(milliseconds) * kTicksPerMillisecond;
    FILETIME file{ticks.LowPart, ticks.HighPart};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&file, &time);
    return time;
}

} // namespace tarvolin::platform
