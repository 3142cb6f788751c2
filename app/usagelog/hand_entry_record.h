#pragma once

#include <windows.h>

#include <string>

#include "app/usagelog/usage_record.h"

namespace tarvolin::app {

// What the hand entry types in, as its pickers and boxes hold it.
struct HandEntry {
    SYSTEMTIME Date{};      // the day the period began
    SYSTEMTIME StartTime{}; // its time of day
    SYSTEMTIME Duration{};  // hours, minutes and seconds online
    std::wstring BreakNet;
    std::wstring SendData;
    std::wstring ReceData;
};

// The record that the hand entry stores: the start as "yyyy-mm-dd hh:mm:ss", zero-padded; the duration
// as "hh:mm:ss" and in seconds; the texts as typed, without a unit.
UsageRecord HandEntryRecord(const HandEntry& entry);

} // namespace tarvolin::app
