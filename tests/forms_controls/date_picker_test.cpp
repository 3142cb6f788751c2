#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "forms/ready/date_picker.h"
#include "tests/forms_controls/host_window.h"

namespace tarvolin::forms {
namespace {

SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    return t;
}

std::wstring Stamp(const SYSTEMTIME& t) {
    wchar_t text[32];
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

TEST(DatePicker, ShowsItsValueInTheCustomFormat) {
    struct Case {
        DatePicker::Kind kind;
        const wchar_t* format;
        SYSTEMTIME value;
        const wchar_t* face;
    };
    const Case cases[] = {
        {DatePicker::Kind::Date, L"yyyy-MM-dd", At(2009, 9, 6, 14, 3, 5), L"2009-09-06"},
        {DatePicker::Kind::Time, L"HH:mm:ss", At(2009, 9, 6, 14, 3, 5), L"14:03:05"},
        {DatePicker::Kind::Time, L"HH:mm:ss", At(2020, 12, 31, 0, 0, 0), L"00:00:00"},
        {DatePicker::Kind::Date, L"yyyy-MM-dd", At(2020, 2, 29, 23, 59, 59), L"2020-02-29"},
    };
    test::HostWindow host;
    for (const Case& c : cases) {
        DatePicker picker(c.kind);
        picker.SetCustomFormat(c.format);
        picker.Create(host.hwnd(), {10, 10, 110, 30});
        picker.SetValue(c.value);
        EXPECT_EQ(picker.Text(), c.face);

        EXPECT_EQ(Stamp(picker.Value()), Stamp(c.value)) << c.face;
    }
}

TEST(DatePicker, ChangeComesFromTheUserOnly) {
    test::HostWindow host;
    DatePicker picker(DatePicker::Kind::Time);
    picker.Create(host.hwnd(), {10, 10, 110, 30});
    int changes = 0;
    picker.OnChange = [&] { ++changes; };

    picker.SetValue(At(2009, 9, 6, 14, 3, 5));
    EXPECT_EQ(changes, 0);

    SetFocus(picker.hwnd());
    SendMessageW(picker.hwnd(), WM_KEYDOWN, VK_UP, 0);
    SendMessageW(picker.hwnd(), WM_KEYUP, VK_UP, 0);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tarvolin::forms
