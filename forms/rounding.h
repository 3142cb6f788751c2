#pragma once

#include <cmath>

namespace tarvolin::forms {

// Real to whole number the way the system does it everywhere: the nearest integer, an exact half to
// the even neighbour (2.5 gives 2, 3.5 gives 4). Relies on the default rounding mode; never +0.5.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}

} // namespace tarvolin::forms
