/*
 * Computes the hands' angles and end points and the clock's texts from a SYSTEMTIME, keeping no
 * state.
 */
#include "app/display/clock_face.h"

#include <cmath>

#include "forms/format.h"

namespace tarvolin::app {

HandEnds TurnHand(HandEnds hand, double degrees) {
    const double dx = static_cast<double>(hand.X1) - hand.X2;
    const double dy = static_cast<double>(hand.Y1) - hand.Y2;
    // Centre (100, 100) and end (100, 60) give length 40; turned to 360 degrees, the end lies near
    // (140, 100), at 3 o'clock. A hand of length 0 stays a point.
    const double length = std::sqrt(dy * dy + dx * dx);
    const double r = degrees * 3.14 / 180; // the clock has always turned by 3.14, not pi
    hand.X2 = static_cast<float>(hand.X1 + std::cos(r) * length);
    hand.Y2 = static_cast<float>(hand.Y1 + std::sin(r) * length);
    return hand;
}

// Hour 13 gives 660, not reduced to 300, since cosine and sine take angles beyond a full turn.
double HourHandDegrees(const SYSTEMTIME& time) {
    return 30.0 * time.wHour + 270;
}
double MinuteHandDegrees(const SYSTEMTIME& time) {
    return 6.0 * time.wMinute + 270;
}
double SecondHandDegrees(const SYSTEMTIME& time) {
    return 6.0 * time.wSecond + 270;
}

std::wstring ClockTimeText(const SYSTEMTIME& time) {
    return std::to_wstring(time.wHour) + L":" + forms::FormatTwoDigits(time.wMinute);
}

std::wstring ClockSecondText(const SYSTEMTIME& time) {
    return forms::FormatTwoDigits(time.wSecond);
}

} // namespace tarvolin::app
