#pragma once

#include <windows.h>

namespace tarvolin::forms {

// A placement in twips, the layout's source of truth: kept as real numbers, turned into pixels
// only where a window is placed.
struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

// Each edge value rounded on its own, half to even: 10000 twips is 667 pixels wide at 15 twips a pixel.
RECT PixelRect(const TwipsRect& twips);
TwipsRect TwipsFromPixels(const RECT& pixels);

} // namespace tarvolin::forms
