#pragma once

#include <cstdint>
#include <string>

namespace tarvolin::app {

// One row of Nlog.
struct UsageRecord {
    std::int64_t Id = 0;  // the row id; 0 for a record not stored yet
    std::wstring StartTime;
    std::wstring OnTime;
    std::wstring SendData;
    std::wstring ReceData;
    std::wstring BreakNet;
    double Data = 0;  // the duration in seconds

    bool operator==(const UsageRecord&) const = default;
};

} // namespace tarvolin::app
