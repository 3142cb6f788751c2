/*
 * Checks that a date picker shows its value in the given format, keeps the whole date and time
 * behind it, and raises Change for the user's input but not for SetValue. Values are compared as
 * text made by one helper, which also makes a failed comparison readable.
 */
#include <cwchar>
#include <string>

#include "forms/ready/date_picker.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/system_time.h"

namespace tarvolin::forms {
namespace {

using tarvolin::test::At;

// SYSTEMTIME has no comparison of its own. The weekday and the milliseconds are left out, so they
// cannot make two values differ.
std::wstring Stamp(const SYSTEMTIME& t) {
    wchar_t text[32];
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return text;
}

using DatePickerTest = ControlsTest;

TEST_F(DatePickerTest, ShowsItsValueInTheCustomFormat) {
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
    for (const Case& c : cases) {
        auto made = std::make_unique<DatePicker>(c.kind);
        made->SetCustomFormat(c.format);
        made->SetValue(c.value); // before the window: kept until it exists
        made->SetRect({1200, 795, 1455, 300});
        DatePicker& picker = static_cast<DatePicker&>(form.AddControl(std::move(made), L"DTPicker1"));
        EXPECT_EQ(picker.Text(), c.face);
        // The face shows only half of the value: the first case reads 2009-09-06, yet 14:03:05
        // must come back too.
        EXPECT_EQ(Stamp(picker.Value()), Stamp(c.value)) << c.face;

        picker.SetValue(At(2011, 1, 2, 3, 4, 5));
        EXPECT_EQ(Stamp(picker.Value()), L"2011-01-02 03:04:05");
        // Each pass adds its picker under the same name and in the same place, so this one goes
        // first.
        form.RemoveControl(picker);
    }
}

TEST_F(DatePickerTest, ChangeComesFromTheUserOnly) {
    DatePicker& picker = Add<DatePicker>(L"DTPicker2", {2760, 795, 1335, 300}, DatePicker::Kind::Time);
    int changes = 0;
    picker.Change.Connect([&] { ++changes; });

    picker.SetValue(At(2009, 9, 6, 14, 3, 5));
    EXPECT_EQ(changes, 0);

    picker.SetFocus();
    // Up steps the selected field by one, which is a single change. SendMessageW returns after the
    // key is handled, so the count can be read at once.
    SendMessageW(picker.hWnd(), WM_KEYDOWN, VK_UP, 0);
    SendMessageW(picker.hWnd(), WM_KEYUP, VK_UP, 0);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tarvolin::forms
