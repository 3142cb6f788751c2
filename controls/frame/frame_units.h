#pragma once

#include "forms/rounding.h"
#include "forms/units.h"

namespace tarvolin::controls::frame {

// The screen's twips per pixel, read each time they are needed.
inline double Tppx() {
    return forms::PixelScale::Screen().TwipsPerPixelX();
}
inline double Tppy() {
    return forms::PixelScale::Screen().TwipsPerPixelY();
}
// The nearest whole number, halves to even.
inline long Whole(double value) {
    return static_cast<long>(forms::RoundHalfEven(value));
}

} // namespace tarvolin::controls::frame
