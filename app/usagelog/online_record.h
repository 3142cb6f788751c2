#pragma once

#include <string>
#include <string_view>

#include "app/usagelog/usage_record.h"

namespace tarvolin::app {

// How a record writes the traffic: "121 MB" (the window's disconnect and every automatic end) or
// "123,457KB" (the tray menu's disconnect).
enum class TrafficForm { MB, KB };

// The open online period's values at the moment its record is written.
struct OnlinePeriod {
    std::wstring StartText;     // the start in the user's short date, a blank and the user's time
    double ElapsedSeconds = 0;  // from the start to now, across midnight
    double SentKB = 0;
    double ReceivedKB = 0;
};

// An amount of KB in the record's form: whole MB or KB grouped with the user's thousands separator.
std::wstring TrafficText(double kb, TrafficForm form);

// The record of a period that ends with the given start and end tags. An elapsed time too large for
// the duration text leaves OnTime empty (after the overflow message).
UsageRecord OnlineRecord(const OnlinePeriod& period, std::wstring_view breakNet, TrafficForm form);

} // namespace tarvolin::app
