#pragma once

#include <windows.h>

#include "controls/common/drawing.h"

namespace tarvolin::controls::tabstrip {

// The tab strip's drawing primitives beside the shared kit's APILine. Colours are RGB values,
// translated once per paint; each primitive makes its own pen or brush, draws in the DC's current
// mix mode and puts back what was selected before.

// The closed outline through (x, y) and (x + width, y + height), all four corners drawn.
void APIRectangle(HDC dc, int x, int y, int width, int height, COLORREF color);
// Columns x to x + width - 1, rows y to y + height - 1.
void APIFillRectByCoords(HDC dc, int x, int y, int width, int height, COLORREF color);

// A vertical gradient, one line a row from rc.top to rc.bottom (both drawn), columns rc.left to
// rc.right - 1. A cut above 0 takes that many pixels off the first row at each cut top corner, one
// fewer each row after; cut -1 is a plain rectangle. cutLeft alone cuts the left corner, both flags
// cut both, cutLeft false cuts only the right one. A cut left side never paints column rc.left.
// A single row (top equal to bottom) is painted in the start colour.
void pFillCurvedGradientR(HDC dc, const RECT& rc, COLORREF start, COLORREF end, int cut, bool cutLeft, bool cutRight);
void pFillCurvedGradient(HDC dc, int left, int top, int right, int bottom, COLORREF start, COLORREF end, int cut,
                         bool cutLeft, bool cutRight);
// The same rows in one colour.
void pFillCurvedSolidR(HDC dc, const RECT& rc, COLORREF color, int cut, bool cutLeft, bool cutRight);
void pFillCurvedSolid(HDC dc, int left, int top, int right, int bottom, COLORREF color, int cut, bool cutLeft,
                      bool cutRight);

// The whole bitmap stretched into (left, top, width, height), pixels of transColor left out.
void DrawImage(HDC dc, HBITMAP bitmap, COLORREF transColor, int left, int top, int width, int height);

} // namespace tarvolin::controls::tabstrip
