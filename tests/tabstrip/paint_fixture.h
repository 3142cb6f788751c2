#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/tabstrip/paint/tab_paint.h"
#include "platform/handles.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {

using controls::TabRecord;
using controls::tabstrip::SurfaceState;
using controls::tabstrip::TabPaint;
using controls::tabstrip::TabPalette;
using controls::tabstrip::TabRowMetrics;

// Colours that tell every part of a paint apart.
inline TabPalette DistinctColors() {
    TabPalette c{};
    c.activeStart = 0x00F0E0D0;
    c.activeEnd = 0x00F4F4F4;
    c.activeFore = 0x00000080;
    c.inactiveStart = 0x00D8D0C8;
    c.inactiveEnd = 0x00C8C0B8;
    c.inactiveFore = 0x00605040;
    c.disabledBack = 0x00A0A0A0;
    c.disabledFore = 0x00707070;
    c.outer = 0x00FFFFFF;
    c.topLeft = 0x00E0FFE0;
    c.bottomRight = 0x00808080;
    c.stripBack = 0x00E3DFE0;
    c.mask = 0x00FF00FF;
    return c;
}

// A bitmap that a paint draws on, and the paint's input over it.
struct PaintBench {
    PaintBench(int width, int height, long theme, long style = 1) : bitmap(width, height) {
        font.reset(CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
        p.dc = bitmap.dc();
        p.SW = width;
        p.SH = height;
        p.style = style;
        p.metrics.theme = theme;
        p.colors = DistinctColors();
        p.activeFont = font.get();
        p.inactiveFont = font.get();
        // something to tell a painted pixel from one left alone
        const RECT all = Whole();
        FillRect(bitmap.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    RECT Whole() const { return RECT{0, 0, bitmap.width(), bitmap.height()}; }
    COLORREF At(int x, int y) const { return bitmap.Pixel(x, y); }

    MemoryBitmap bitmap;
    platform::unique_hfont font;
    TabPaint p;
    SurfaceState state;
};

// Every pixel of row y from x0 to x1 (both included), or of column x from y0 to y1.
inline ::testing::AssertionResult RowIs(const PaintBench& b, int y, int x0, int x1, COLORREF color) {
    for (int x = x0; x <= x1; ++x)
        if (b.At(x, y) != color)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << b.At(x, y)
                                                 << ", not " << color;
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult ColumnIs(const PaintBench& b, int x, int y0, int y1, COLORREF color) {
    for (int y = y0; y <= y1; ++y)
        if (b.At(x, y) != color)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << b.At(x, y)
                                                 << ", not " << color;
    return ::testing::AssertionSuccess();
}

// Tabs whose captions measure six pixels a character.
inline std::vector<TabRecord> Tabs(std::initializer_list<const wchar_t*> captions) {
    std::vector<TabRecord> tabs;
    for (const wchar_t* caption : captions)
        tabs.emplace_back().CaptionText = caption;
    return tabs;
}
inline double SixPerCharacter(const std::wstring& caption) {
    return 6.0 * static_cast<double>(caption.size());
}

} // namespace tarvolin::test
