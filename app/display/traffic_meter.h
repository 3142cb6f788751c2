#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/wrapping_count.h"

namespace tarvolin::app {

// The chosen interface's byte counters at one scan.
struct InterfaceCounters {
    DWORD index = 0; // the interface's index: another interface's counters are never compared with these
    DWORD received = 0;
    DWORD sent = 0;
};

// One measurement: the totals in KB (1 KB = 1024 bytes, one decimal, halves away from zero), their
// growth since the last measurement (the speeds), and whether any byte came or went.
struct TrafficReading {
    double receivedKB = 0;
    double sentKB = 0;
    double downSpeedKB = 0;
    double upSpeedKB = 0;
    bool receivedGrew = false;
    bool sentGrew = false;
};

// Turns the chosen interface's counters, one scan a second, into totals and speeds. Counters are compared
// only within one series: the same interface in the same online period. So the first measurement of a
// period (or after the interface changed) shows no speed rather than the whole traffic or a negative one,
// and a 32-bit counter that passes 4 GB wraps into the totals instead of starting again from 0.
class TrafficMeter {
public:
    // period: tells online periods apart (their start). No counters (no interface with an address, a scan
    // that failed) gives nothing: the caller keeps its totals.
    std::optional<TrafficReading> Measure(const std::optional<InterfaceCounters>& counters, std::int64_t period);

private:
    struct Counter {
        platform::WrappingCount bytes;
        double kb = 0;

        // Takes the next value; answers whether the counter moved since the last.
        bool Advance(DWORD value);
    };

    bool started_ = false;
    DWORD index_ = 0;
    std::int64_t period_ = 0;
    Counter received_, sent_;
};

// Bytes to KB with one decimal, halves away from zero.
double KilobytesOf(std::uint64_t bytes);
// A real with one decimal, halves away from zero (which also takes the noise off a difference).
double RoundToTenths(double value);

} // namespace tarvolin::app
