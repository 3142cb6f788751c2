/*
 * Turns the texts of the two re-dial boxes into numbers. The interval must match a table entry
 * exactly, while the count is trimmed and read digit by digit; no state is kept between calls.
 */
#include "app/online/redial_settings.h"

#include <limits>

namespace tarvolin::app {
namespace {

struct Interval {
    std::wstring_view text;
    int seconds;
};

constexpr Interval kIntervals[] = {
    {L"3秒", 3},    {L"5秒", 5},     {L"10秒", 10},   {L"30秒", 30},
    {L"1分钟", 60}, {L"2分钟", 120}, {L"5分钟", 300}, {L"10分钟", 600},
};

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

int RedialIntervalSeconds(std::wstring_view text) {
    for (const Interval& interval : kIntervals)
        if (interval.text == text) return interval.seconds;
    return 0;
}

std::optional<int> RedialCountOf(std::wstring_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    constexpr int kTop = std::numeric_limits<int>::max();
    int count = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return std::nullopt;
        const int digit = c - L'0';
        // Tested before multiplying, so the int cannot overflow: 214748364 followed by 7 gives
        // 2147483647, followed by 8 it goes to the top, and further digits leave it there.
        count = count > (kTop - digit) / 10 ? kTop : count * 10 + digit;
    }
    return count;
}

} // namespace tarvolin::app
