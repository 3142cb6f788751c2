#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

COLORREF RgbFromOleColor(OleColor value) {
    if ((value & 0xFF000000UL) == 0) return value;
    if ((value & 0xFFFFFF00UL) != 0x80000000UL) return CLR_INVALID;
    const int index = static_cast<int>(value & 0xFF);
    if (!GetSysColorBrush(index)) return CLR_INVALID;  // no brush: the system has no such colour
    return GetSysColor(index);
}

} // namespace tarvolin::forms
