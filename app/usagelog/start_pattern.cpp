/*
 * Builds the text to look for by joining the chosen parts with the date's dashes, which keep a
 * month from matching as a day.
 */
#include "app/usagelog/start_pattern.h"

namespace tarvolin::app {

namespace {

constexpr wchar_t kAny[] = L"所有";

} // namespace

std::wstring BuildStartPattern(const std::wstring& year, const std::wstring& month, const std::wstring& day) {
    const bool y = year != kAny, m = month != kAny, d = day != kAny;
    if (y && !m && d) return year + L"-%-" + day;
    std::wstring pattern;
    if (y) pattern = year + L"-";
    if (m) pattern += (y ? L"" : L"-") + month + L"-";
    // After a month the dash is already there: month 9 and day 6 give "-9-6", day 6 alone "-6".
    if (d) pattern += (m ? L"" : L"-") + day;
    return pattern;
}

} // namespace tarvolin::app
