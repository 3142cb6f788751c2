#pragma once

#include <cmath>

namespace tarvolin::controls {

namespace detail {
// Channels are taken as the painters always have: truncating division of the signed value, so
// the -1 of a failed translation splits into red 255, green 0, blue 0.
constexpr long Channel(long colour, long shift) {
    return (colour / shift) & 255;
}
} // namespace detail

// Every channel of a BGR colour moved by fraction × 255, rounded half to even and clamped.
// The fraction is single precision on purpose: 0.3f × 255 is 76.50000304, which rounds to 77.
inline long ShiftColor(long colour, float fraction) {
    const double offset = static_cast<double>(fraction) * 255.0; // exact: 24 + 8 bits of mantissa
    long channels[3] = {detail::Channel(colour, 1), detail::Channel(colour, 256), detail::Channel(colour, 65536)};
    for (long& channel : channels) {
        channel = std::lrint(static_cast<double>(channel) + offset);
        if (fraction > 0) {
            if (channel > 255) channel = 255;
        } else if (channel < 0) {
            channel = 0;
        }
    }
    return channels[0] + channels[1] * 256 + channels[2] * 65536;
}

// The per-channel average of two BGR colours, halves to even (1 and 2 give 2, 2 and 3 give 2).
inline long BlendColorsHalf(long colour1, long colour2) {
    long result = 0;
    for (long shift : {1L, 256L, 65536L}) {
        const double mean = (detail::Channel(colour1, shift) + detail::Channel(colour2, shift)) / 2.0;
        result += std::lrint(mean) * shift;
    }
    return result;
}

} // namespace tarvolin::controls
