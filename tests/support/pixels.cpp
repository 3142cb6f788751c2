/*
 * Reads pixels back as colours, either straight from the memory of a 32-bit bitmap it owns or from
 * a given device context through GetPixel.
 */
#include "tests/support/pixels.h"

#include <stdexcept>

namespace tarvolin::test {

MemoryBitmap::MemoryBitmap(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc_ || !bitmap_) throw std::runtime_error("CreateDIBSection failed");
    bits_ = static_cast<const std::uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
}

MemoryBitmap::~MemoryBitmap() {
    // The bitmap has to leave the context first, since GDI does not delete one that is still
    // selected.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

COLORREF MemoryBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the bitmap");
    // GDI may still hold batched drawing; without the flush the memory read next could lack it.
    GdiFlush();
    // Rows have no padding at 32 bits: in a bitmap 10 wide, pixel (3, 2) is element 23.
    return BgrFromDib(bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
}

COLORREF PixelOf(HDC dc, int x, int y) {
    GdiFlush();
    return GetPixel(dc, x, y);
}

std::vector<COLORREF> PixelsOf(HDC dc, int width, int height) {
    std::vector<COLORREF> all;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            all.push_back(PixelOf(dc, x, y));
    return all;
}

} // namespace tarvolin::test
