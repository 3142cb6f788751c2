/*
 * Turns the values of the hand entry form into a usage record, formatting the dates and times as
 * fixed-width text and copying the other texts unchanged.
 */
#include "app/usagelog/hand_entry_record.h"

#include <cstdio>

namespace tarvolin::app {

namespace {

std::wstring TimeText(const SYSTEMTIME& time) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%02u:%02u:%02u", time.wHour, time.wMinute, time.wSecond);
    return text;
}

} // namespace

UsageRecord HandEntryRecord(const HandEntry& entry) {
    wchar_t date[16];
    std::swprintf(date, 16, L"%04u-%02u-%02u", entry.Date.wYear, entry.Date.wMonth, entry.Date.wDay);
    UsageRecord record;
    record.StartTime = std::wstring(date) + L" " + TimeText(entry.StartTime);
    record.OnTime = TimeText(entry.Duration);
    record.SendData = entry.SendData;
    record.ReceData = entry.ReceData;
    record.BreakNet = entry.BreakNet;
    // The same duration as a number, which the listing adds up: 1 hour, 2 minutes and 3 seconds
    // give 3600 + 120 + 3 = 3723.
    record.Data = 3600.0 * entry.Duration.wHour + 60.0 * entry.Duration.wMinute + entry.Duration.wSecond;
    return record;
}

} // namespace tarvolin::app
