#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace tarvolin::controls::frame {

// The frame's drawing kit. Colours are BGR values already translated; positions are pixels of the
// DC. Every pen is made and deleted inside the call; nothing here can raise.

// A one-pixel line from (x1, y1) toward (x2, y2), the end point not drawn.
void APILineEx(HDC dc, long x1, long y1, long x2, long y2, long colour) noexcept;

// The closed one-pixel outline from (x, y) to (x + w, y + h), corners included: (w + 1) x (h + 1) pixels.
void ApiRectangle(HDC dc, long x, long y, long w, long h, long colour) noexcept;

// Lines from colour A toward colour B in single-precision steps; step 0 and step n are not painted.
// Vertical: n = extent2 rows from y + 1, each from x to extent1 (exclusive). Horizontal: n = extent1
// columns from x + 1, each from y to extent2 (exclusive).
void DrawGradientLines(HDC dc, long colourA, long colourB, long x, long y, long extent1, long extent2,
                       bool vertical) noexcept;

// Per channel w x a / 255 + (255 - w) x b / 255, rounded half to even.
long BlendColors(long a, long b, long w) noexcept;

// A gradient rectangle: x, y, width, height.
struct GradientRect {
    long x, y, w, h;
};

enum GradientKind : long { kVerticalLinear = 0, kHorizontalLinear = 1, kVerticalCylinder = 2, kHorizontalCylinder = 3 };

// Kind 0 and 1 run from c2 toward c1; kinds 2 and 3 are the cylinder below. Any other kind fills nothing.
void DrawGradientInRectangle(HDC dc, long c1, long c2, const GradientRect& rect, long kind, bool outline,
                             long outlineColour, double ratio) noexcept;

// c1 at the near edge, toward c2 at 1 / ratio of the extent, back toward c1 at the far edge; a ratio of
// 1 or less counts as 1.01.
void DrawGradCilinder(HDC dc, long c1, long c2, const GradientRect& rect, bool vertical, double ratio) noexcept;

// The nine grip dots of Style 1, centred on a surface `scaleWidth` wide, for a bar band starting at y.
void PaintShpInBar(HDC dc, double scaleWidth, long colourA, long colourB, long y) noexcept;

// DrawTextW on the NT family; elsewhere DrawTextA with the text in the system code page, whole.
void ApiDrawText(HDC dc, bool isNT, std::wstring_view text, RECT& rect, UINT flags);

} // namespace tarvolin::controls::frame
