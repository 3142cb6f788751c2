/*
 * Checks the text forms of dates, times and numbers through tables of inputs and expected strings.
 * The fixed forms pad with zeros, while the short date and time follow the user's regional
 * settings, so those columns and the thousands separators hold only under the settings described
 * below.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "forms/format.h"
#include "tests/support/system_time.h"

namespace {

using namespace tarvolin::forms;

using tarvolin::test::At;

// The test prefix is a Chinese Windows XP: short date yyyy-M-d, time H:mm:ss, "," between thousands.
TEST(Format, DatesAndTimesInTheFixedAndTheUsersForms) {
    struct Case {
        SYSTEMTIME time;
        const wchar_t* ymd;
        const wchar_t* hms;
        const wchar_t* shortDate;
        const wchar_t* timeText;
    };
    const Case cases[] = {
        {At(2009, 9, 6, 14, 3, 5), L"2009-09-06", L"14:03:05", L"2009-9-6", L"14:03:05"},
        {At(2009, 1, 5, 9, 5, 7), L"2009-01-05", L"09:05:07", L"2009-1-5", L"9:05:07"},
        {At(2020, 12, 31, 0, 0, 0), L"2020-12-31", L"00:00:00", L"2020-12-31", L"0:00:00"},
        {At(2009, 10, 15, 23, 59, 59), L"2009-10-15", L"23:59:59", L"2009-10-15", L"23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatYmd(c.time), c.ymd);
        EXPECT_EQ(FormatHms(c.time), c.hms);
        EXPECT_EQ(FormatYmdHms(c.time), std::wstring(c.ymd) + L" " + c.hms);
        EXPECT_EQ(ShortDateText(c.time), c.shortDate);
        EXPECT_EQ(TimeText(c.time), c.timeText);
    }
}

TEST(Format, GroupedWholeNumbers) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Rounding comes
    // before grouping, so 999.5 becomes 1000 and gains a separator, and -0.4 becomes zero without
    // a minus sign.
    const Case cases[] = {
        {0, L"0"},
        {0.4, L"0"},
        {0.5, L"0"},
        {1.5, L"2"},
        {2.5, L"2"},
        {999.5, L"1,000"},
        {120.5625, L"121"},
        {123456.7, L"123,457"},
        {2048, L"2,048"},
        {1234567, L"1,234,567"},
        {-1234.4, L"-1,234"},
        {-0.4, L"0"},
        {123456789012345.0, L"123,456,789,012,345"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGroupedWhole(c.value), c.text) << c.value;
}

TEST(Format, TwoDigitsAtLeast) {
    struct Case {
        long long value;
        const wchar_t* text;
    };
    // The width counts digits, not the sign: -5 is padded to -05, and 123 is left whole rather
    // than cut to two.
    const Case cases[] = {{0, L"00"}, {7, L"07"}, {59, L"59"}, {123, L"123"}, {-5, L"-05"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatTwoDigits(c.value), c.text) << c.value;
}

TEST(Format, NumbersInTheirShortestForm) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    // No grouping here, unlike FormatGroupedWhole. The sum 0.1 + 0.2 is stored as
    // 0.30000000000000004, so the text must drop the last digits a double can carry; negative zero
    // loses its sign.
    const Case cases[] = {{0, L"0"},           {3.5, L"3.5"},          {12, L"12"},  {1234.5, L"1234.5"},
                          {0.1, L"0.1"},       {-2.5, L"-2.5"},        {-0.0, L"0"}, {1001.5 - 1000, L"1.5"},
                          {0.1 + 0.2, L"0.3"}, {123456.7, L"123456.7"}};
    for (const Case& c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

} // namespace
