/*
 * Computes a vertical gradient as a list of row colours, then paints each as a filled rectangle
 * one pixel high. Computing is kept apart from drawing, so the colours can be had without a device
 * context.
 */
#include "controls/panel/panel_gradient.h"

#include <algorithm>
#include <array>

#include "controls/common/drawing.h"
#include "controls/common/ole_color.h"
#include "forms/rounding.h"

namespace tarvolin::controls::panel {

namespace {

std::array<float, 3> Channels(long bgr) {
    return {static_cast<float>(bgr & 0xFF), static_cast<float>((bgr >> 8) & 0xFF),
            static_cast<float>((bgr >> 16) & 0xFF)};
}

// Needed because rows may exceed the span: the running value then steps on past the dark colour
// and could leave the byte range.
int Channel(float running) {
    return static_cast<int>(std::clamp(forms::RoundHalfEven(running), 0.0f, 255.0f));
}

} // namespace

std::optional<std::vector<COLORREF>> VerticalGradientRows(forms::OleColor light, forms::OleColor dark, int span,
                                                          int rows) {
    const long lightRgb = OleColorToRgb(light);
    const long darkRgb = OleColorToRgb(dark);
    // A span of 1 would divide by zero below.
    if (lightRgb == -1 || darkRgb == -1 || span == 1) return std::nullopt;
    const std::array<float, 3> from = Channels(lightRgb);
    const std::array<float, 3> to = Channels(darkRgb);
    const float lines = static_cast<float>(span - 1);
    std::array<float, 3> step{};
    // From 0xF7E0D3 to 0xEDC5A7 over a span of 23, the low byte goes from 211 to 167 in 22 steps
    // of 2: row 1 has 209 and row 22 has 167.
    for (std::size_t c = 0; c < 3; ++c)
        step[c] = (from[c] - to[c]) / lines;
    std::array<float, 3> running = from;
    std::vector<COLORREF> colours;
    // A negative count cast to size_t would ask for a huge reserve.
    colours.reserve(static_cast<std::size_t>(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row) {
        colours.push_back(RGB(Channel(running[0]), Channel(running[1]), Channel(running[2])));
        for (std::size_t c = 0; c < 3; ++c)
            running[c] -= step[c];
    }
    return colours;
}

bool DrawVerticalGradient(HDC dc, forms::OleColor light, forms::OleColor dark, int span, int left, int right, int top,
                          int rows) {
    const auto colours = VerticalGradientRows(light, dark, span, rows);
    if (!colours) return false;
    int y = top;
    for (const COLORREF colour : *colours) {
        FillRectColor(dc, static_cast<long>(colour), RECT{left, y, right, y + 1});
        ++y;
    }
    return true;
}

} // namespace tarvolin::controls::panel
