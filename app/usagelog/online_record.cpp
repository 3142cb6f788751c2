/*
 * Turns the values of an ended online period into a record ready to append, with the traffic and
 * duration already formatted as text.
 */
#include "app/usagelog/online_record.h"

#include "app/duration_text.h"
#include "forms/format.h"

namespace tarvolin::app {

std::wstring TrafficText(double kb, TrafficForm form) {
    // 1024 KB to the MB: 123904 KB becomes "121 MB".
    if (form == TrafficForm::MB) return forms::FormatGroupedWhole(kb / 1024) + L" MB";
    return forms::FormatGroupedWhole(kb) + L"KB";
}

UsageRecord OnlineRecord(const OnlinePeriod& period, std::wstring_view breakNet, TrafficForm form) {
    UsageRecord record;
    record.StartTime = period.StartText;
    record.OnTime = ModMain::FormatDuration(period.ElapsedSeconds);
    record.SendData = TrafficText(period.SentKB, form);
    record.ReceData = TrafficText(period.ReceivedKB, form);
    record.BreakNet = breakNet;
    // The same seconds unformatted, kept even when OnTime is left empty.
    record.Data = period.ElapsedSeconds;
    return record;
}

} // namespace tarvolin::app
