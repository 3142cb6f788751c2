/*
 * Turns dates, times and numbers into text, some in fixed forms and some with the user's locale
 * settings. The helpers at the top wrap the system calls that fill a buffer, so a failed call
 * yields a fallback or an empty string instead of unset characters.
 */
#include "forms/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "forms/rounding.h"

namespace tarvolin::forms {

namespace {

std::wstring LocaleText(LCTYPE type, const wchar_t* fallback) {
    wchar_t text[16];
    // The count includes the terminator: "," returns 2, an empty setting 1 and a failure 0. The
    // last two take the fallback.
    return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 16) > 1 ? text : fallback;
}

std::wstring Printed(const wchar_t* format, int a, int b, int c) {
    wchar_t text[32];
    std::swprintf(text, 32, format, a, b, c);
    return text;
}

template <class Call> std::wstring LocaleCall(Call call) {
    wchar_t text[80];
    const int length = call(text, 80);
    // The returned length counts the terminator, which must not end up inside the string.
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length - 1)) : std::wstring();
}

} // namespace

std::wstring FormatYmd(const SYSTEMTIME& time) {
    return Printed(L"%04d-%02d-%02d", time.wYear, time.wMonth, time.wDay);
}

std::wstring FormatHms(const SYSTEMTIME& time) {
    return Printed(L"%02d:%02d:%02d", time.wHour, time.wMinute, time.wSecond);
}

std::wstring FormatYmdHms(const SYSTEMTIME& time) {
    return FormatYmd(time) + L" " + FormatHms(time);
}

std::wstring ShortDateText(const SYSTEMTIME& time) {
    return LocaleCall([&](wchar_t* text, int size) {
        return GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, size);
    });
}

std::wstring TimeText(const SYSTEMTIME& time) {
    return LocaleCall(
        [&](wchar_t* text, int size) { return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, size); });
}

std::wstring FormatGroupedWhole(double value) {
    const double whole = RoundHalfEven(value);
    wchar_t digits[400]; // the largest double has 309 digits
    std::swprintf(digits, 400, L"%.0f", std::fabs(whole));
    const std::wstring plain = digits;
    const std::wstring separator = LocaleText(LOCALE_STHOUSAND, L",");
    // The sign comes from the rounded value, so -0.4 gives "0" and not "-0".
    std::wstring text = whole < 0 ? L"-" : L"";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 gets one with
        // 6 left and one with 3 left, giving 1,234,567.
        if (i > 0 && (plain.size() - i) % 3 == 0) text += separator;
        text += plain[i];
    }
    return text;
}

std::wstring FormatTwoDigits(long long value) {
    // Negated as unsigned because the lowest long long has no positive counterpart, and negating
    // it signed would overflow.
    const unsigned long long magnitude = value < 0 ? 0 - static_cast<unsigned long long>(value) : value;
    const std::wstring digits = std::to_wstring(magnitude);
    return (value < 0 ? L"-" : L"") + (digits.size() < 2 ? L"0" + digits : digits);
}

std::wstring NumberText(double value) {
    char text[32];
    // to_chars writes a point whatever the locale and adds no terminator, hence the loop up to
    // end.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    const std::wstring separator = LocaleText(LOCALE_SDECIMAL, L".");
    std::wstring result;
    for (const char* p = text; p != end; ++p) {
        if (*p == '.')
            result += separator;
        else
            result += static_cast<wchar_t>(*p);
    }
    return result == L"-0" ? L"0" : result;
}

} // namespace tarvolin::forms
