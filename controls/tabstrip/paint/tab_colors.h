#pragma once

#include "forms/property_bag.h"

namespace tarvolin::controls {

// Colours of the tab strip are OLE colours, held as set; drawing uses RGB values (red in bits 0 to
// 7, green 8 to 15, blue 16 to 23, the top byte 0).
using forms::OleColor;

namespace tabstrip {

// The OLE colour of a system colour index (COLOR_BTNFACE and so on).
constexpr OleColor SystemColor(int index) {
    return 0x80000000u | static_cast<OleColor>(index);
}

// The RGB value of an OLE colour; 0 (black) when it cannot be translated.
long GetRGBFromOLE(OleColor color);

// Each channel of the translated colour moved by offset and clamped to 0..255.
long OffsetColor(OleColor color, long offset);

// weight/255 of a and the rest of b, per channel, rounded half to even; both taken as RGB values.
long BlendColors(long a, long b, long weight);

// The channel bytes, read without any translation.
constexpr long pGetRValue(long c) {
    return c & 0xFF;
}
constexpr long pGetGValue(long c) {
    return (c >> 8) & 0xFF;
}
constexpr long pGetBValue(long c) {
    return (c >> 16) & 0xFF;
}

} // namespace tabstrip
} // namespace tarvolin::controls
