/*
 * Paints the basic shapes of the controls with GDI. Colours come in as longs with red in the low
 * byte: the solid routines hand them to GDI unchanged, while the gradient splits them into
 * channels and writes DIB pixels, where blue is lowest. The gradient and the greyed picture are
 * built in memory, bottom row first, and then sent out by StretchDIBits.
 */
#include "controls/common/drawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/handles.h"

namespace tarvolin::controls {

using platform::SelectedObject;

namespace {

COLORREF Bgr(long colour) {
    return static_cast<COLORREF>(colour);
}

struct Channels {
    long red, green, blue;
};

// Red comes from the low byte: 0x00102030 gives red 0x30, green 0x20, blue 0x10. The unsigned cast
// keeps sign bits out of the shifts, and the top byte is dropped.
Channels Split(long colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    return {static_cast<long>(value & 0xFF), static_cast<long>((value >> 8) & 0xFF),
            static_cast<long>((value >> 16) & 0xFF)};
}

// A 32-bit DIB pixel has blue lowest, the reverse of COLORREF: pure red becomes 0xFF0000. A
// channel above 255 would carry into the next one.
std::uint32_t DibPixel(long red, long green, long blue) {
    return static_cast<std::uint32_t>(red * 65536 + green * 256 + blue);
}

// A bottom-up header, the layout StretchDIBits reads the buffers in.
BITMAPINFO BottomUpHeader(int width, int height, WORD bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bits;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

void FillRectColor(HDC dc, long colour, const RECT& rect) {
    platform::unique_hbrush brush(CreateSolidBrush(Bgr(colour)));
    if (!brush) return;
    // Declared after the brush and so destroyed before it: GDI must not be asked to delete an
    // object that is still selected.
    platform::SelectedObject selected(dc, brush.get());
    FillRect(dc, &rect, brush.get());
}

void FillRegionColor(HDC dc, HRGN region, long colour) {
    platform::unique_hbrush brush(CreateSolidBrush(Bgr(colour)));
    if (!brush) return;
    platform::SelectedObject selected(dc, brush.get());
    FillRgn(dc, region, brush.get());
}

void DrawFrame(HDC dc, int x, int y, int width, int height, long colour) {
    platform::unique_hbrush brush(CreateSolidBrush(Bgr(colour)));
    if (!brush) return;
    const RECT rect{x, y, x + width, y + height};
    FrameRect(dc, &rect, brush.get());
}

void APILine(HDC dc, int x1, int y1, int x2, int y2, long colour) {
    platform::unique_hpen pen(CreatePen(PS_SOLID, 1, Bgr(colour)));
    if (!pen) return;
    platform::SelectedObject selected(dc, pen.get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void FillGradient(HDC dc, int x, int y, int width, int height, long first, long last, GradientDirection direction) {
    if (width < 1 || height < 1) return;
    const Channels a = Split(first);
    const Channels b = Split(last);
    int length = 0;
    switch (direction) {
    case GradientDirection::LeftToRight:
        length = width;
        break;
    case GradientDirection::TopToBottom:
        length = height;
        break;
    default:
        // A diagonal needs one entry per distinct column-plus-row sum: 4 by 3 pixels need 6,
        // numbered 0 to 5.
        length = width + height - 1;
        break;
    }
    const long n = length - 1;
    std::vector<std::uint32_t> ramp(static_cast<size_t>(length));
    // A ramp of one entry would divide by zero below, so it takes the middle colour; halving
    // before adding makes 255 and 255 give 254.
    if (n == 0) {
        ramp[0] = DibPixel(a.red / 2 + b.red / 2, a.green / 2 + b.green / 2, a.blue / 2 + b.blue / 2);
    } else {
        // Multiplying before dividing keeps the steps even and both ends exact: 0 to 255 over n =
        // 4 gives 0, 63, 127, 191, 255.
        for (long i = 0; i <= n; ++i)
            ramp[static_cast<size_t>(i)] =
                DibPixel(a.red + (b.red - a.red) * i / n, a.green + (b.green - a.green) * i / n,
                         a.blue + (b.blue - a.blue) * i / n);
    }

    // Row r of the buffer is screen row height - 1 - r.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int r = 0; r < height; ++r) {
        const int top = height - 1 - r;
        std::uint32_t* row = pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(width);
        for (int column = 0; column < width; ++column) {
            int entry = 0;
            switch (direction) {
            case GradientDirection::LeftToRight:
                entry = column;
                break;
            case GradientDirection::TopToBottom:
                entry = top;
                break;
            case GradientDirection::TopLeftToBottomRight:
                entry = column + top;
                break;
            case GradientDirection::BottomLeftToTopRight:
                // r counts up from the bottom row, so entry 0 falls at the bottom left and entry n
                // at the top right.
                entry = column + r;
                break;
            }
            row[column] = ramp[static_cast<size_t>(entry)];
        }
    }
    // Rows of 32-bit pixels are multiples of 4 bytes at any width, so the buffer needs no padding.
    const BITMAPINFO info = BottomUpHeader(width, height, 32);
    StretchDIBits(dc, x, y, width, height, 0, 0, width, height, pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void SetCornerPixels(HDC dc, int width, int height, long colour) {
    SetPixelV(dc, 1, 1, Bgr(colour));
    SetPixelV(dc, 1, height - 2, Bgr(colour));
    SetPixelV(dc, width - 2, 1, Bgr(colour));
    SetPixelV(dc, width - 2, height - 2, Bgr(colour));
}

namespace {

// The image as a 24-bit bottom-up buffer, rows padded to 4 bytes; empty when it cannot be read.
std::vector<BYTE> Read24(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info = BottomUpHeader(width, height, 24);
    // Rounds up to a multiple of 4: 5 pixels take 15 bytes, and 18 with its low two bits cleared
    // is 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    info.bmiHeader.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(height));
    std::vector<BYTE> buffer(info.bmiHeader.biSizeImage);
    // A failed read still returns stride * height bytes, all zero, so DrawPictureGrayed can index
    // the result unchecked.
    if (!bitmap || !GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), buffer.data(), &info, DIB_RGB_COLORS))
        std::fill(buffer.begin(), buffer.end(), BYTE{0});
    return buffer;
}

} // namespace

bool DrawPictureGrayed(HDC dc, HANDLE image, int x, int y, int width, int height) {
    HBITMAP colour = nullptr;
    platform::unique_hbitmap iconColour, iconMask;
    // Icons are not GDI objects, so GetObjectType gives 0 for them; GetIconInfo then decides
    // whether the handle really is one.
    if (GetObjectType(image) == 0) {
        ICONINFO icon{};
        if (!GetIconInfo(static_cast<HICON>(image), &icon)) return false;
        iconColour.reset(icon.hbmColor); // copies, owned by this call
        iconMask.reset(icon.hbmMask);
        colour = icon.hbmColor;
    } else {
        colour = static_cast<HBITMAP>(image);
    }
    BITMAP measure{};
    if (!colour || !GetObject(colour, sizeof measure, &measure)) return false;
    const int imageWidth = measure.bmWidth;
    const int imageHeight = measure.bmHeight;
    if (width == -1) width = imageWidth;
    if (height == -1) height = imageHeight;

    platform::unique_hdc memory(CreateCompatibleDC(dc));
    if (!memory) return false;
    std::vector<BYTE> grey = Read24(memory.get(), colour, imageWidth, imageHeight);
    const size_t stride = (static_cast<size_t>(imageWidth) * 3 + 3) & ~static_cast<size_t>(3);
    for (int row = 0; row < imageHeight; ++row) {
        BYTE* pixel = grey.data() + static_cast<size_t>(row) * stride;
        for (int column = 0; column < imageWidth; ++column, pixel += 3) {
            // The sum is computed as int, so 3 * 255 does not overflow a byte; 10, 20 and 60 give
            // 30.
            const BYTE mean = static_cast<BYTE>((pixel[0] + pixel[1] + pixel[2]) / 3);
            pixel[0] = pixel[1] = pixel[2] = mean;
        }
    }
    std::vector<BYTE> mask = iconMask ? Read24(memory.get(), iconMask.get(), imageWidth, imageHeight)
                                      : std::vector<BYTE>(grey.size(), BYTE{0});

    BITMAPINFO info = BottomUpHeader(imageWidth, imageHeight, 24);
    info.bmiHeader.biSizeImage = static_cast<DWORD>(grey.size());
    // The mask must go first: its white areas keep the background and its black ones clear it, so
    // that the OR below puts the grey on black. A bitmap's all-zero mask clears the whole
    // rectangle.
    StretchDIBits(dc, x, y, width, height, 0, 0, imageWidth, imageHeight, mask.data(), &info, DIB_RGB_COLORS, SRCAND);
    return StretchDIBits(dc, x, y, width, height, 0, 0, imageWidth, imageHeight, grey.data(), &info, DIB_RGB_COLORS,
                         SRCPAINT) > 0;
}

} // namespace tarvolin::controls
