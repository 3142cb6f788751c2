/*
 * Checks the text FormatDuration gives for ordinary, fractional, limiting and negative counts of
 * seconds, and the message it shows when the count does not fit a signed 32-bit integer. The
 * fixture puts a recording sink in place for the length of each test, so a message becomes a
 * record to inspect instead of a box waiting for an answer. Counts that fit must also leave that
 * sink empty.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <limits>

#include "app/duration_text.h"
#include "platform/recording_message_sink.h"

namespace {

using tarvolin::app::ModMain::FormatDuration;
using tarvolin::platform::RecordingMessageSink;
using tarvolin::platform::ScopedMessageSink;

struct Case {
    double seconds;
    const wchar_t* text;
};

class FormatDurationTest : public testing::Test {
protected:
    // Must stay above scope_, which is built from it: members are destroyed in reverse, so the
    // scope ends while the sink still exists.
    RecordingMessageSink sink_;
    ScopedMessageSink scope_{sink_};
};

TEST_F(FormatDurationTest, HoursMinutesSecondsAndTheDaysInFront) {
    // 1000000 is 11 days (950400) with 49600 left: 13 hours (46800), 46 minutes (2760) and 40
    // seconds. The day part appears from 86400 on.
    const Case cases[] = {
        {0, L"00:00:00"},        {59, L"00:00:59"},          {60, L"00:01:00"},         {3599, L"00:59:59"},
        {3600, L"01:00:00"},     {3661, L"01:01:01"},        {86399, L"23:59:59"},      {86400, L"1天00:00:00"},
        {90061, L"1天01:01:01"}, {1000000, L"11天13:46:40"}, {864000, L"10天00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(FormatDurationTest, FractionsRoundToWholeSecondsHalvesToEven) {
    // Rounding comes before the split into fields, so it carries: 59.6 becomes 60 and reads
    // 00:01:00, never 00:00:60. Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2.
    const Case cases[] = {
        {59.6, L"00:01:00"},   {119.6, L"00:02:00"},   {0.4, L"00:00:00"},        {0.5, L"00:00:00"},
        {1.5, L"00:00:02"},    {2.5, L"00:00:02"},     {58.5, L"00:00:58"},       {59.5, L"00:01:00"},
        {3599.5, L"01:00:00"}, {86398.5, L"23:59:58"}, {86399.5, L"1天00:00:00"}, {3661.0001, L"01:01:01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(FormatDurationTest, TheSigned32BitLimit) {
    const Case fits[] = {
        {2147483647, L"24855天03:14:07"},
        {2147483647.4, L"24855天03:14:07"},
        {2147483646.5, L"24855天03:14:06"}, // the even neighbour
    };
    for (const Case& c : fits)
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    ASSERT_TRUE(sink_.shown.empty());

    // The limit applies to the rounded value: 2147483647.4 above still fits, while 2147483647.5
    // goes to the even 2147483648, one too many.
    const double tooLarge[] = {2147483647.5,
                               2147483648,
                               1e300,
                               -2147483649.0,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (double seconds : tooLarge) {
        // Emptied for each value, so that the size of 1 below counts this call's message alone.
        sink_.shown.clear();
        EXPECT_EQ(FormatDuration(seconds), L"") << seconds;
        ASSERT_EQ(sink_.shown.size(), 1u) << seconds;
        EXPECT_EQ(sink_.shown[0].text, L"上网时间过长,导致数据溢出!");
        EXPECT_EQ(sink_.shown[0].caption, L"错误提示");
        EXPECT_EQ(sink_.shown[0].flags, 48u); // the warning icon
    }
}

TEST_F(FormatDurationTest, NegativeCountsAreTheMagnitudeAfterAMinus) {
    // The sign follows the rounded value: -59.6 becomes -60 and keeps its minus, -0.4 becomes 0
    // and loses it. -2147483648 fits although its magnitude is one more than the largest signed
    // 32-bit value.
    const Case cases[] = {
        {-1, L"-00:00:01"},
        {-59.6, L"-00:01:00"},
        {-0.4, L"00:00:00"}, // rounds to zero, which has no sign
        {-90061, L"-1天01:01:01"},
        {-2147483648.0, L"-24855天03:14:08"},
        {-2147483648.5, L"-24855天03:14:08"}, // the even neighbour still fits
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    EXPECT_TRUE(sink_.shown.empty());
}

} // namespace
