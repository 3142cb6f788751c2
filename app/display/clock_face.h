#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::app {

// A clock hand's two ends in the picture box's twips (y downwards); (X1, Y1) is the centre.
struct HandEnds {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The hand turned to degrees (270 points to 12 o'clock, growing clockwise), its length measured from the
// line as it stands, so the hand keeps it; the centre never moves.
HandEnds TurnHand(HandEnds hand, double degrees);

// The angles of the hour, minute and second hands; the minutes do not move the hour hand.
double HourHandDegrees(const SYSTEMTIME& time);
double MinuteHandDegrees(const SYSTEMTIME& time);
double SecondHandDegrees(const SYSTEMTIME& time);

// "9:05": the hour without a leading zero, the minute in two digits; "07": the second in two digits.
std::wstring ClockTimeText(const SYSTEMTIME& time);
std::wstring ClockSecondText(const SYSTEMTIME& time);

} // namespace tarvolin::app
