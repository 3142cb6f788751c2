#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::forms {

// The fixed forms the program writes and compares, whatever the user's locale.
// "yyyy-mm-dd": four-digit year, two-digit month and day (2009-09-06).
std::wstring FormatYmd(const SYSTEMTIME& time);
// "hh:mm:ss": hours 00 to 23, two-digit minutes and seconds (14:03:05).
std::wstring FormatHms(const SYSTEMTIME& time);
// "yyyy-mm-dd hh:mm:ss".
std::wstring FormatYmdHms(const SYSTEMTIME& time);

// The user's own forms: the short date ("2009-9-6" where it is yyyy-M-d) and the time ("14:03:05").
std::wstring ShortDateText(const SYSTEMTIME& time);
std::wstring TimeText(const SYSTEMTIME& time);

// "###,###,###,###,##0": rounded to a whole number (halves to even), the digits grouped in threes with
// the user's thousands separator; 0 gives "0".
std::wstring FormatGroupedWhole(double value);
// "0#": at least two digits (7 gives "07", 123 gives "123").
std::wstring FormatTwoDigits(long long value);
// A number as the run time turns it into text: up to 15 significant digits, no grouping, no trailing
// zeros, a leading zero below 1, the user's decimal separator (3.5, 12, 1234.5, 0.3 for 0.1 + 0.2).
std::wstring NumberText(double value);

} // namespace tarvolin::forms
