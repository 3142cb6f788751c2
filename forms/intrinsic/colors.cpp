/*
 * Checks OLE colours and holds one with a brush that is made on first use and kept until the
 * colour changes.
 */
#include "forms/intrinsic/colors.h"

#include "forms/error.h"
#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

COLORREF CheckedRgb(OleColor color) {
    COLORREF rgb = RgbFromOleColor(color);
    if (rgb == CLR_INVALID)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue));
    return rgb;
}

void ColorBrush::SetColor(OleColor color) {
    CheckedRgb(color);
    color_ = color;
    // The old brush is deleted here, so a handle from an earlier Brush() call must not be kept
    // across a colour change.
    brush_.reset();
}

COLORREF ColorBrush::Rgb() const {
    COLORREF rgb = RgbFromOleColor(color_);
    // The constructor does not check its colour, so one that cannot be translated paints black
    // here.
    return rgb == CLR_INVALID ? 0 : rgb;
}

HBRUSH ColorBrush::Brush() {
    if (!brush_) brush_.reset(CreateSolidBrush(Rgb()));
    return brush_.get();
}

} // namespace tarvolin::forms
