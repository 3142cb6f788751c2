/*
 * Keeps a drawing in a bitmap that is selected into a memory DC, and copies parts of it to other
 * DCs on request. The setters change the DC at once, so whatever draws through Dc() afterwards
 * picks up the new pen, font or mode. A GDI object must not be deleted while a DC holds it, so
 * each replacement is selected first and only then takes over the member that owned the old one.
 */
#include "forms/surface.h"

#include <algorithm>

#include "forms/font.h"
#include "forms/rgb_from_ole_color.h"

namespace tarvolin::forms {

namespace {

// A value that RgbFromOleColor refuses, such as 0x01000000, is painted in the system colour
// `fallback` instead of reaching GDI as CLR_INVALID.
COLORREF Paintable(OleColor color, int fallback) {
    const COLORREF rgb = RgbFromOleColor(color);
    return rgb == CLR_INVALID ? GetSysColor(fallback) : rgb;
}

platform::unique_hbitmap CreateTopDownDib(HDC dc, int width, int height, std::uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = std::max(width, 1);  // an empty surface still needs a bitmap in its DC
    // The negative height is what makes the rows run from the top down, as Bits() promises.
    info.bmiHeader.biHeight = -std::max(height, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* memory = nullptr;
    // The pixel memory belongs to the bitmap, so a pointer taken from Bits() is dead once Resize
    // has replaced the bitmap.
    platform::unique_hbitmap bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
    *bits = static_cast<std::uint32_t*>(memory);
    return bitmap;
}

} // namespace

Surface::Surface() : dc_(CreateCompatibleDC(nullptr)) {
    bitmap_ = CreateTopDownDib(dc_.get(), 0, 0, &bits_);
    originalBitmap_ = SelectObject(dc_.get(), bitmap_.get());
    // Pen and font are noted before SelectPen and SetFont replace them, since the destructor needs
    // the DC's own ones.
    originalPen_ = GetCurrentObject(dc_.get(), OBJ_PEN);
    originalFont_ = GetCurrentObject(dc_.get(), OBJ_FONT);
    SelectObject(dc_.get(), GetStockObject(NULL_BRUSH));
    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextColor(dc_.get(), Paintable(foreColor_, COLOR_BTNTEXT));
    SelectPen();
    SetFont(font_);
    Cls();
}

Surface::~Surface() {
    // put the DC's own objects back before ours are deleted
    SelectObject(dc_.get(), originalBitmap_);
    SelectObject(dc_.get(), originalPen_);
    SelectObject(dc_.get(), originalFont_);
}

void Surface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::uint32_t* bits = nullptr;
    platform::unique_hbitmap bitmap = CreateTopDownDib(dc_.get(), width, height, &bits);
    // Without a new bitmap the old size, pixels and drawing all stay in use.
    if (!bitmap) return;
    {
        // A bitmap can be selected into only one DC at a time. The new one is prepared in a
        // temporary DC, and this block ends before dc_ selects it.
        platform::unique_hdc target(CreateCompatibleDC(dc_.get()));
        platform::SelectedObject selected(target.get(), bitmap.get());
        RECT all{0, 0, std::max(width, 1), std::max(height, 1)};
        platform::unique_hbrush back(CreateSolidBrush(Paintable(backColor_, COLOR_BTNFACE)));
        FillRect(target.get(), &all, back.get());
        // Going from 100 x 50 to 80 x 70 copies 80 x 50 pixels and leaves the 20 rows below in the
        // back colour.
        BitBlt(target.get(), 0, 0, std::min(width, width_), std::min(height, height_), dc_.get(), 0, 0, SRCCOPY);
    }
    SelectObject(dc_.get(), bitmap.get());
    bitmap_ = std::move(bitmap);
    bits_ = bits;
    width_ = width;
    height_ = height;
}

void Surface::SetBackColor(OleColor color) {
    backColor_ = color;
    Cls();
}

void Surface::SetForeColor(OleColor color) {
    foreColor_ = color;
    SetTextColor(dc_.get(), Paintable(color, COLOR_BTNTEXT));
    SelectPen();
}

void Surface::SelectPen() {
    platform::unique_hpen pen(CreatePen(PS_SOLID, 1, Paintable(foreColor_, COLOR_BTNTEXT)));
    SelectObject(dc_.get(), pen.get());
    pen_ = std::move(pen);  // the previous pen is no longer selected when it is deleted here
}

void Surface::SetFont(const FontDescription& font) {
    font_ = font;
    platform::unique_hfont handle = forms::Font(font).CreateHandle();
    // When no handle can be made, the DC goes on drawing with the font it has.
    if (!handle) return;
    SelectObject(dc_.get(), handle.get());
    hfont_ = std::move(handle);
}

void Surface::SetDrawMode(int mode) {
    drawMode_ = mode;
    SetROP2(dc_.get(), mode);
}

void Surface::SetPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    Cls();
}

void Surface::Cls() {
    RECT all{0, 0, std::max(width_, 1), std::max(height_, 1)};
    platform::unique_hbrush back(CreateSolidBrush(Paintable(backColor_, COLOR_BTNFACE)));
    FillRect(dc_.get(), &all, back.get());
    if (picture_) picture_->Draw(dc_.get(), 0, 0);
}

void Surface::CopyTo(HDC dc, const RECT& area) const {
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_.get(), area.left, area.top,
           SRCCOPY);
}

} // namespace tarvolin::forms
