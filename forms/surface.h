#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/handles.h"
#include "forms/picture.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// A persistent drawing surface: a 32-bit top-down DIB section in its own memory DC. Controls draw
// on it when their state changes; their window's WM_PAINT only copies it to the screen.
// The DC carries the surface's state: the fore colour as text colour and as a one-pixel pen,
// transparent text background, a hollow brush, the font, and the drawing mode.
class Surface {
public:
    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // New size in pixels; the drawing is kept where old and new overlap, the rest is back colour.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    HDC Dc() const { return dc_.get(); }
    // Row-major, top row first, Width() pixels a row, each 0x00RRGGBB. Call GdiFlush after GDI drawing.
    std::uint32_t* Bits() const { return bits_; }

    OleColor BackColor() const { return backColor_; }
    // As a form's or picture box's does, a new back colour clears the surface.
    void SetBackColor(OleColor color);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor color);
    const FontDescription& Font() const { return font_; }
    void SetFont(const FontDescription& font);
    // R2_COPYPEN (13) or R2_XORPEN (7) and the other binary raster operations.
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode);
    // Drawn by Cls at the top left corner; null for none.
    const PicturePtr& Picture() const { return picture_; }
    void SetPicture(PicturePtr picture);

    // Back colour over everything, then the picture.
    void Cls();
    // The part `area` of the surface to the same place of dc.
    void CopyTo(HDC dc, const RECT& area) const;

private:
    void SelectPen();

    platform::unique_hdc dc_;
    platform::unique_hbitmap bitmap_;
    HGDIOBJ originalBitmap_ = nullptr;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    platform::unique_hpen pen_;
    platform::unique_hfont hfont_;
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    OleColor backColor_ = 0x8000000F;
    OleColor foreColor_ = 0x80000012;
    FontDescription font_;
    int drawMode_ = R2_COPYPEN;
    PicturePtr picture_;
};

} // namespace tarvolin::forms
