#pragma once

#include <windows.h>

namespace tarvolin::controls {

// The drawing kit the drawn controls share. Every routine takes BGR values its caller has already
// translated, creates and releases its own GDI objects, and reports nothing: a failed call leaves
// the drawing incomplete until the next redraw.

// A solid fill; left and top included, right and bottom excluded.
void FillRectColor(HDC dc, long colour, const RECT& rect);
void FillRegionColor(HDC dc, HRGN region, long colour);

// The one-pixel outline inside (x, y, x + width, y + height).
void DrawFrame(HDC dc, int x, int y, int width, int height, long colour);

// A one-pixel line, the end point not drawn.
void APILine(HDC dc, int x1, int y1, int x2, int y2, long colour);

enum class GradientDirection {
    LeftToRight = 0,
    TopToBottom = 1,
    TopLeftToBottomRight = 2,
    BottomLeftToTopRight = 3,
};

// A two-colour ramp computed in memory and painted in one call; nothing for an empty rectangle.
void FillGradient(HDC dc, int x, int y, int width, int height, long first, long last, GradientDirection direction);

// Softens the corners just inside a rounded window region: (1, 1), (1, h - 2), (w - 2, 1), (w - 2, h - 2).
void SetCornerPixels(HDC dc, int width, int height, long colour);

// A bitmap or icon drawn grey at (x, y); -1 for a size takes the image's own. An icon keeps its
// mask; a bitmap has none and shows grey over black. True when the last paint step drew.
bool DrawPictureGrayed(HDC dc, HANDLE image, int x, int y, int width = -1, int height = -1);

} // namespace tarvolin::controls
