#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tarvolin::test {

// A 32-bit top-down memory bitmap selected into its own DC, for drawing tests.
class MemoryBitmap {
public:
    MemoryBitmap(int width, int height);
    ~MemoryBitmap();
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel as a BGR colour (0x00BBGGRR), the form colours are written in.
    COLORREF Pixel(int x, int y) const;

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    const std::uint32_t* bits_ = nullptr;
};

// The pixel of any DC (a memory DC, a control's surface) as a BGR colour.
COLORREF PixelOf(HDC dc, int x, int y);
// Every pixel of a DC's top-left width × height, row by row.
std::vector<COLORREF> PixelsOf(HDC dc, int width, int height);

// DIB pixels are 0x00RRGGBB; colours are 0x00BBGGRR.
constexpr COLORREF BgrFromDib(std::uint32_t dib) {
    return ((dib & 0xFF) << 16) | (dib & 0xFF00) | ((dib >> 16) & 0xFF);
}

} // namespace tarvolin::test
