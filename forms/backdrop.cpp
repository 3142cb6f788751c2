/*
 * Paints what lies under a window into a memory surface and compares it with a copy of the
 * previous picture, so a caller learns whether anything changed.
 */
#include "forms/backdrop.h"

#include <algorithm>

#include "forms/parent_background.h"

namespace tarvolin::forms {

bool Backdrop::Take(HWND window, int width, int height, OleColor colour) {
    pixels_.Resize(width, height);
    pixels_.SetBackColor(colour); // clears
    if (window && GetParent(window)) PaintParentBackground(window, pixels_.Dc());
    // GDI batches its drawing; without the flush the bits read below could lack the latest calls.
    GdiFlush();
    const std::uint32_t* bits = pixels_.Bits();
    const auto count = static_cast<std::size_t>(pixels_.Width()) * static_cast<std::size_t>(pixels_.Height());
    if (last_.size() == count && std::equal(last_.begin(), last_.end(), bits)) return false;
    last_.assign(bits, bits + count);
    return true;
}

void Backdrop::DrawTo(HDC dc) const {
    BitBlt(dc, 0, 0, pixels_.Width(), pixels_.Height(), pixels_.Dc(), 0, 0, SRCCOPY);
}

} // namespace tarvolin::forms
