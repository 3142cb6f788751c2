/*
 * Supplies the GDI helpers the page, mark and close-box painters build on: outlines, plain fills,
 * fills with cut top corners, and stretched pictures with one colour left out. The solid and
 * gradient fills share FillRows, which gets a row's columns from RowSpan and its colour from a
 * callback, so the same cut gives both the same shape. A positive cut shrinks by one per row down
 * to 0, and -1 leaves the sides straight.
 */
#include "controls/tabstrip/paint/tab_primitives.h"

#include <cmath>

#include "platform/handles.h"

namespace tarvolin::controls::tabstrip {

using platform::SelectedObject;
using platform::unique_hdc;
using platform::unique_hpen;

namespace {

// The columns [xa, xb) of one row of a cut fill; c is the cut left for that row.
void RowSpan(const RECT& rc, int c, bool noCut, bool cutLeft, bool cutRight, int& xa, int& xb) {
    xa = rc.left;
    xb = rc.right;
    if (noCut) return;
    if (cutLeft) {
        // The left loses one column more than the right: for a width from 0 to 20 and c = 2, the
        // row is [3, 18).
        xa = rc.left + c + 1;
        if (cutRight) xb = rc.right - c;
    } else {
        xb = rc.right - c;
    }
}

template <class RowColor> void FillRows(HDC dc, const RECT& rc, int cut, bool cutLeft, bool cutRight, RowColor color) {
    const bool noCut = cut == -1;
    // The bottom row is drawn too, unlike in a GDI rectangle fill, so callers pass the last row
    // and not the one after.
    for (int y = rc.top; y <= rc.bottom; ++y) {
        int xa = 0, xb = 0;
        RowSpan(rc, cut > 0 ? cut : 0, noCut, cutLeft, cutRight, xa, xb);
        // color() must run once per row, as the gradient's callback moves on to the next colour at
        // each call.
        APILine(dc, xa, y, xb, y, static_cast<long>(color()));
        if (cut > 0) --cut;
    }
}

} // namespace

void APIRectangle(HDC dc, int x, int y, int width, int height, COLORREF color) {
    platform::unique_hpen pen(CreatePen(PS_SOLID, 1, color));
    platform::SelectedObject selected(dc, pen.get());
    MoveToEx(dc, x, y, nullptr);
    // The right and bottom lines lie on x + width and y + height, one pixel beyond a fill with the
    // same numbers.
    LineTo(dc, x + width, y);
    LineTo(dc, x + width, y + height);
    LineTo(dc, x, y + height);
    LineTo(dc, x, y);
}

void APIFillRectByCoords(HDC dc, int x, int y, int width, int height, COLORREF color) {
    FillRectColor(dc, static_cast<long>(color), RECT{x, y, x + width, y + height});
}

void pFillCurvedGradientR(HDC dc, const RECT& rc, COLORREF start, COLORREF end, int cut, bool cutLeft, bool cutRight) {
    // Per channel in single precision, as the steps add up row by row; each row rounds half to even.
    const int rows = rc.bottom - rc.top;
    const auto step = [&](int shift) -> float {
        if (rows == 0) return 0.0f; // one row: the start colour
        const float from = static_cast<float>((start >> shift) & 0xFF);
        const float to = static_cast<float>((end >> shift) & 0xFF);
        return (to - from) / static_cast<float>(rows);
    };
    const float stepR = step(0), stepG = step(8), stepB = step(16);
    float r = static_cast<float>(start & 0xFF);
    float g = static_cast<float>((start >> 8) & 0xFF);
    float b = static_cast<float>((start >> 16) & 0xFF);
    FillRows(dc, rc, cut, cutLeft, cutRight, [&] {
        const auto channel = [](float v) { return static_cast<COLORREF>(std::lrint(v)) & 0xFF; };
        const COLORREF color = channel(r) | (channel(g) << 8) | (channel(b) << 16);
        r += stepR;
        g += stepG;
        b += stepB;
        return color;
    });
}

void pFillCurvedGradient(HDC dc, int left, int top, int right, int bottom, COLORREF start, COLORREF end, int cut,
                         bool cutLeft, bool cutRight) {
    pFillCurvedGradientR(dc, RECT{left, top, right, bottom}, start, end, cut, cutLeft, cutRight);
}

void pFillCurvedSolidR(HDC dc, const RECT& rc, COLORREF color, int cut, bool cutLeft, bool cutRight) {
    FillRows(dc, rc, cut, cutLeft, cutRight, [color] { return color; });
}

void pFillCurvedSolid(HDC dc, int left, int top, int right, int bottom, COLORREF color, int cut, bool cutLeft,
                      bool cutRight) {
    pFillCurvedSolidR(dc, RECT{left, top, right, bottom}, color, cut, cutLeft, cutRight);
}

void DrawImage(HDC dc, HBITMAP bitmap, COLORREF transColor, int left, int top, int width, int height) {
    platform::unique_hdc source(CreateCompatibleDC(dc));
    if (!source) return;
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return;
    // Declared after the memory DC, so it is destroyed first, while that DC still exists.
    platform::SelectedObject selected(source.get(), bitmap);
    TransparentBlt(dc, left, top, width, height, source.get(), 0, 0, info.bmWidth, info.bmHeight, transColor);
}

} // namespace tarvolin::controls::tabstrip
