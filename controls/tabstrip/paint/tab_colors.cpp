/*
 * Turns OLE colours into RGB values and shifts or mixes them channel by channel.
 */
#include "controls/tabstrip/paint/tab_colors.h"

#include <windows.h>
#include <olectl.h>

#include <algorithm>
#include <cmath>

namespace tarvolin::controls::tabstrip {
namespace {

constexpr long Rgb(long r, long g, long b) {
    return r | (g << 8) | (b << 16);
}

} // namespace

long GetRGBFromOLE(OleColor color) {
    COLORREF rgb = 0;
    if (FAILED(OleTranslateColor(static_cast<OLE_COLOR>(color), nullptr, &rgb))) return 0;
    return static_cast<long>(rgb);
}

long OffsetColor(OleColor color, long offset) {
    // System colours have to be resolved first, as they hold an index and not channels.
    const long c = GetRGBFromOLE(color);
    // With offset 21 a channel of 240 stops at 255 rather than spilling into the next one.
    const auto shifted = [offset](long channel) { return std::clamp(channel + offset, 0L, 255L); };
    return Rgb(shifted(pGetRValue(c)), shifted(pGetGValue(c)), shifted(pGetBValue(c)));
}

long BlendColors(long a, long b, long weight) {
    // The low byte alone counts: 255 gives pure a, while 256 wraps to 0 and gives pure b.
    const double x = static_cast<double>(weight & 0xFF) / 255.0;
    const auto mix = [x](long from_a, long from_b) { return std::lrint((1.0 - x) * from_b + x * from_a); };
    return Rgb(mix(pGetRValue(a), pGetRValue(b)), mix(pGetGValue(a), pGetGValue(b)), mix(pGetBValue(a), pGetBValue(b)));
}

} // namespace tarvolin::controls::tabstrip
