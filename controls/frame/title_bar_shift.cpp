#include "controls/frame/title_bar_shift.h"

#include "forms/rounding.h"

namespace tarvolin::controls::frame {

namespace {

constexpr double kFarBelow = 1000;

double Whole(double value) {
    return forms::RoundHalfEven(value);
}

} // namespace

std::int16_t TitleBarShift(const std::vector<double>& tops, std::int16_t limit) {
    double s = 0;
    for (const double t : tops)
        if (t < limit && limit - t > s) s = Whole(limit - t);
    if (s != 0) return static_cast<std::int16_t>(s);
    // A control farther than the scan reaches gives no lift: leaving m at its start would move everything
    // by 1000 pixels.
    double m = kFarBelow;
    for (const double t : tops)
        if (t - limit < m) m = Whole(t - limit);
    return m == kFarBelow ? 0 : static_cast<std::int16_t>(-m);
}

} // namespace tarvolin::controls::frame
