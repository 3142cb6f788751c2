/*
 * Turns OLE colours into BGR values through OleTranslateColor, with any failure reported as -1.
 */
#include "controls/common/ole_color.h"

#include <olectl.h>

namespace tarvolin::controls {

long OleColorToRgb(OleColor colour, HPALETTE palette) {
    COLORREF rgb = 0;
    if (FAILED(OleTranslateColor(colour, palette, &rgb))) return -1;
    return static_cast<long>(rgb);
}

} // namespace tarvolin::controls
