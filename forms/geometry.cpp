/*
 * Converts between twips and pixels at the screen's scale, one way for placing windows and the
 * other for reading them back.
 */
#include "forms/geometry.h"

#include "forms/units.h"

namespace tarvolin::forms {

RECT PixelRect(const TwipsRect& twips) {
    const PixelScale& scale = PixelScale::Screen();
    const long left = scale.WholePixelsX(twips.left), top = scale.WholePixelsY(twips.top);
    // Adding rounded sizes keeps a window's size independent of its position: at 15 twips a pixel,
    // left 10 and width 10 give 1 and 2, while rounding their sum would give 1 and no width.
    return {left, top, left + scale.WholePixelsX(twips.width), top + scale.WholePixelsY(twips.height)};
}

TwipsRect TwipsFromPixels(const RECT& pixels) {
    const PixelScale& scale = PixelScale::Screen();
    return {scale.TwipsX(pixels.left), scale.TwipsY(pixels.top), scale.TwipsX(pixels.right - pixels.left),
            scale.TwipsY(pixels.bottom - pixels.top)};
}

} // namespace tarvolin::forms
