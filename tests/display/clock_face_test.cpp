/*
 * Checks the texts and the hand positions that the clock face derives from a SYSTEMTIME. For a
 * hand, the time is first turned into degrees, and TurnHand then swings the stored line about its
 * first end to that angle. A turned hand is the input of the next turn, so its length has to
 * survive many turns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/display/clock_face.h"

namespace tarvolin::test {

using namespace app;
namespace {

SYSTEMTIME TimeOf(WORD hour, WORD minute, WORD second) {
    SYSTEMTIME time{};
    time.wYear = 2009;
    time.wMonth = 9;
    time.wDay = 6;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    return time;
}

double LengthOf(const HandEnds& hand) {
    return std::hypot(hand.X2 - hand.X1, hand.Y2 - hand.Y1);
}

// The hands as the About tab stores them: all from the centre (630, 630).
constexpr HandEnds kHour{630, 630, 630, 360};
constexpr HandEnds kMinute{630, 630, 975, 645};
constexpr HandEnds kSecond{630, 630, 630, 1020};

TEST(ClockFace, Texts) {
    // Minutes and seconds are padded to two digits, the hour is not: 9:05, but 0:00 at midnight.
    const struct {
        WORD hour, minute, second;
        const wchar_t* time;
        const wchar_t* seconds;
    } cases[] = {
        {9, 5, 7, L"9:05", L"07"},
        {0, 0, 0, L"0:00", L"00"},
        {23, 59, 59, L"23:59", L"59"},
        {12, 30, 10, L"12:30", L"10"},
    };
    for (const auto& c : cases) {
        const SYSTEMTIME time = TimeOf(c.hour, c.minute, c.second);
        EXPECT_EQ(ClockTimeText(time), c.time);
        EXPECT_EQ(ClockSecondText(time), c.seconds);
    }
}

TEST(ClockFace, HandsPointWhereTheTimeSays) {
    // 15:40: the hour hand at 3 o'clock, the 40 minutes do not move it
    const HandEnds hour = TurnHand(kHour, HourHandDegrees(TimeOf(15, 40, 0)));
    EXPECT_NEAR(hour.X2, 900, 0.5);
    // 15 hours at 30 degrees each plus 270 make 720, a full turn that points right.
    EXPECT_NEAR(hour.Y2, 630 + 270 * std::sin(720 * 3.14 / 180), 0.01); // 3.14 for pi: 1.7 twips high
    EXPECT_EQ(hour.X1, 630);
    EXPECT_EQ(hour.Y1, 630);

    // midnight: straight up
    const HandEnds up = TurnHand(kSecond, SecondHandDegrees(TimeOf(0, 0, 0)));
    EXPECT_NEAR(up.X2, 630, 1.0);
    EXPECT_NEAR(up.Y2, 630 - 390, 0.5);

    // 23:59:59: the minute and second hands just left of 12 o'clock
    for (const HandEnds& hand : {TurnHand(kMinute, MinuteHandDegrees(TimeOf(23, 59, 59))),
                                 TurnHand(kSecond, SecondHandDegrees(TimeOf(23, 59, 59)))}) {
        // 59 steps of 6 degrees end 6 degrees short of the top, which puts the tips about 40 left
        // of the centre, within the 60 allowed.
        EXPECT_LT(hand.X2, 630);
        EXPECT_GT(hand.X2, 630 - 60);
        EXPECT_LT(hand.Y2, 630 - 300);
    }

    // half past: the minute hand at 6 o'clock
    const HandEnds half = TurnHand(kMinute, MinuteHandDegrees(TimeOf(10, 30, 0)));
    // 30 minutes at 6 degrees each plus 270 make 450, which points down.
    EXPECT_NEAR(half.X2, 630 + std::hypot(345.0, 15.0) * std::cos(450 * 3.14 / 180), 0.01);
    EXPECT_GT(half.Y2, 630 + 340);
}

// Each turn starts from the result of the one before, so any rounding would add up over the 3600
// ticks.
TEST(ClockFace, HandsKeepTheirLengthsTickAfterTick) {
    HandEnds hands[] = {kHour, kMinute, kSecond};
    const double lengths[] = {270, LengthOf(kMinute), 390};
    EXPECT_NEAR(lengths[1], 345.3, 0.05);
    for (int second = 0; second < 3600; ++second) {
        // The hour moves on every 150 ticks, so the loop also passes through all 24 hours.
        const SYSTEMTIME time = TimeOf(static_cast<WORD>(second / 150 % 24), static_cast<WORD>(second / 60),
                                       static_cast<WORD>(second % 60));
        hands[0] = TurnHand(hands[0], HourHandDegrees(time));
        hands[1] = TurnHand(hands[1], MinuteHandDegrees(time));
        hands[2] = TurnHand(hands[2], SecondHandDegrees(time));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(LengthOf(hands[i]), lengths[i], 0.05) << "hand " << i;
}

} // namespace
} // namespace tarvolin::test
