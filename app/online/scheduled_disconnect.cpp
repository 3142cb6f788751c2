/*
 * Follows one applied time from tick to tick, comparing it with the clock as text. A changed text
 * sets or drops the wait, and the first tick that finds the time reached ends it.
 */
#include "app/online/scheduled_disconnect.h"

#include "forms/format.h"

namespace tarvolin::app {
namespace {

// "yyyy-mm-dd hh:mm:ss": fixed width, so the texts order as the times do.
bool IsTimeText(std::wstring_view text) {
    constexpr std::wstring_view kPattern = L"0000-00-00 00:00:00";
    if (text.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] == L'0' ? (text[i] < L'0' || text[i] > L'9') : text[i] != kPattern[i]) return false;
    }
    return true;
}

} // namespace

bool ScheduledDisconnect::TakeDue(std::wstring_view breakAt, bool ticked, const SYSTEMTIME& now) {
    const std::wstring current = forms::FormatYmdHms(now);
    if (breakAt != applied_) {
        applied_ = breakAt;
        // Applied at 10:00:05, a time of 10:00:00 is not awaited; applied at 10:00:00, it falls
        // due in this same call.
        pending_ = IsTimeText(breakAt) && breakAt >= current;
    }
    if (!pending_ || current < applied_) return false;
    pending_ = false;
    return ticked;
}

} // namespace tarvolin::app
