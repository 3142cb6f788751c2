/*
 * Derives twips per pixel from dots per inch and rounds converted lengths to whole numbers. The
 * conversion is done in reals and rounded once, at the end.
 */
#include "forms/units.h"

#include <windows.h>

#include "platform/handles.h"
#include "forms/rounding.h"

namespace tarvolin::forms {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kDefaultDpi = 96;

// At 96 DPI 37.5 twips are 2.5 pixels and give 2. The rounded value must fit an int.
int WholeNumber(double value) {
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

PixelScale PixelScale::FromDpi(int dpiX, int dpiY) {
    // Each axis falls back by itself, which also keeps the divisions below from dividing by zero.
    if (dpiX <= 0) dpiX = kDefaultDpi;
    if (dpiY <= 0) dpiY = kDefaultDpi;
    return {static_cast<double>(kTwipsPerInch) / dpiX, static_cast<double>(kTwipsPerInch) / dpiY};
}

const PixelScale& PixelScale::Screen() {
    // Filled at the first call; a later change of the screen's DPI does not alter it.
    static const PixelScale screen = [] {
        platform::WindowDC dc(nullptr);
        if (!dc.get()) return FromDpi(kDefaultDpi, kDefaultDpi);
        return FromDpi(GetDeviceCaps(dc.get(), LOGPIXELSX), GetDeviceCaps(dc.get(), LOGPIXELSY));
    }();
    return screen;
}

int PixelScale::WholePixelsX(double twips) const {
    return WholeNumber(PixelsX(twips));
}
int PixelScale::WholePixelsY(double twips) const {
    return WholeNumber(PixelsY(twips));
}
int PixelScale::WholeTwipsX(double pixels) const {
    return WholeNumber(TwipsX(pixels));
}
int PixelScale::WholeTwipsY(double pixels) const {
    return WholeNumber(TwipsY(pixels));
}

} // namespace tarvolin::forms
