// What the user sees: the strip of the main window on the screen, saved as a picture beside the
// test program (tab_strip.bmp).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <vector>

#include "controls/tabstrip/paint/tab_colors.h"
#include "platform/handles.h"
#include "tests/support/pixels.h"
#include "tests/tabstrip/strip_window.h"

namespace tarvolin::test {
namespace {

// PixelOf gives a COLORREF while the strip's properties are OleColors that may name a system
// colour, so expected values pass through here first.
COLORREF Rgb(controls::OleColor c) {
    return static_cast<COLORREF>(controls::tabstrip::GetRGBFromOLE(c));
}

// The window's place on the screen as a 24-bit bottom-up BMP file.
void SaveScreen(const RECT& area, const char* path) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    // The screen is copied once into a bitmap, and the pixels are then read from that copy, so the
    // whole picture comes from one moment.
    MemoryBitmap copy(width, height);
    platform::WindowDC screen(nullptr);
    BitBlt(copy.dc(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    // BMP rows are padded to a multiple of four bytes: a width of 345 needs 1035 bytes, and (1035
    // + 3) & ~3 gives 1036.
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height marks the rows as stored from the bottom up, which the pixel loop has to
    // match.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    // The pixels follow directly after the two headers, so this offset must agree with the order
    // of the fwrite calls below.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
    // The vector starts zeroed, so the padding bytes at the end of each row are written as 0.
    std::vector<unsigned char> rows(static_cast<std::size_t>(stride * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Row 0 of the file is the lowest row of the picture: with a height of 100, y = 0
            // reads row 99.
            const COLORREF c = copy.Pixel(x, height - 1 - y);
            unsigned char* p = &rows[static_cast<std::size_t>(y * stride + x * 3)];
            // 24-bit BMP pixels are stored blue, green, red.
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    // If the path cannot be opened, no picture is written and the test result stays the same.
    if (FILE* out = std::fopen(path, "wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info, sizeof info, 1, out);
        std::fwrite(rows.data(), 1, rows.size(), out);
        std::fclose(out);
    }
}

TEST(StripOnScreen, ShowsTheTabRowAndThePageBorderInTheThemesColours) {
    StripWindow w;
    w.Key(VK_RIGHT); // a key switches the page, and the label of page 2 with it
    ASSERT_EQ(w.strip().ActiveTab(), 1);
    // Paints the form and its children before returning, so the screen holds the new page when the
    // pixels are read.
    RedrawWindow(w.form().hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();

    const TabStrip& strip = w.strip();
    const COLORREF O = Rgb(strip.OuterBorderColor()), page = 0x00F4F4F4, back = Rgb(strip.TabStripBackColor());
    POINT origin{0, 0};
    ClientToScreen(w.window(), &origin);
    platform::WindowDC screen(nullptr);
    // Takes coordinates within the strip and adds the strip's place on the screen, because the DC
    // covers the whole desktop.
    const auto at = [&](int x, int y) { return PixelOf(screen.get(), origin.x + x, origin.y + y); };
    const RECT active = strip.Tabs()[1].TabRect;
    EXPECT_EQ(at(0, 60), O) << "the page's left border";
    EXPECT_EQ(at(344, 60), O) << "its right border";
    EXPECT_EQ(at(170, 146), O) << "its bottom border";
    EXPECT_EQ(at(300, 120), page);
    EXPECT_EQ(at(active.left, 5), O) << "the active tab's left edge";
    // RECT.right lies one past the tab, so this is the first column beyond the active tab.
    EXPECT_EQ(at(active.right, 5), Rgb(strip.BottomRightInnerBorderColor()));
    EXPECT_EQ(at(active.left + 3, 21), page) << "open into the page";
    EXPECT_EQ(at(strip.Tabs()[3].TabRect.right - 1, 8), Rgb(strip.InActiveTabForeColor())) << "a separator";
    EXPECT_EQ(at(340, 5), back) << "the strip behind the row";

    RECT area{};
    GetWindowRect(w.form().hWnd(), &area);
    SaveScreen(area, "tab_strip.bmp");
}

// The strip's pixel as the screen shows it.
COLORREF OnScreen(HWND strip, int x, int y) {
    // The point is relative to the strip's window and is turned into screen coordinates for the
    // desktop DC.
    POINT at{x, y};
    ClientToScreen(strip, &at);
    platform::WindowDC screen(nullptr);
    return PixelOf(screen.get(), at.x, at.y);
}

// Packs a client point the way mouse messages carry it, x in the low word and y in the high word.
LPARAM At(POINT pt) {
    return MAKELPARAM(pt.x, pt.y);
}

// Runs one box through hover, press and drag-out, in that order, since each look builds on the
// mouse state left by the step before. The first and last gradient rows tell the looks apart:
// start to dark, dark throughout, then start to end.
TEST(StripOnScreen, TheMouseBringsACloseBoxsLooksToTheScreen) {
    StripWindow w;
    TabStrip& strip = w.strip();
    strip.SetUseControlBox(true);
    Pump();
    // the active tab's box: a press on it selects nothing, so nothing but the box is drawn
    const RECT box = strip.Tabs()[0].CloseBoxRect;
    // The end colour is the ActiveTabBackEndColor that StripWindow sets, and dark lies 0x30 below
    // it in each channel.
    const COLORREF start = Rgb(strip.ActiveTabBackStartColor()), end = 0x00F4F4F4, dark = 0x00C4C4C4;
    // The second point is three pixels left of the box, so moving there with the button held
    // leaves the box without releasing it.
    const POINT in{box.left + 4, box.top + 4}, out{box.left - 3, box.top + 4};
    const struct {
        const char* look;
        UINT message;
        WPARAM keys;
        POINT at;
        COLORREF top, bottom; // of the gradient, its first and last rows
    } steps[] = {
        {"hover", WM_MOUSEMOVE, 0, in, start, dark},
        {"pressed", WM_LBUTTONDOWN, MK_LBUTTON, in, dark, dark},
        {"normal", WM_MOUSEMOVE, MK_LBUTTON, out, start, end},
    };
    for (const auto& step : steps) {
        w.Send(step.message, step.keys, At(step.at));
        Pump();
        // One pixel in from the box's edge, so the sample hits the gradient and not the border;
        // the bottom row is taken at bottom - 2 for the same reason.
        EXPECT_EQ(OnScreen(w.window(), box.left + 1, box.top + 1), step.top) << step.look;
        EXPECT_EQ(OnScreen(w.window(), box.left + 1, box.bottom - 2), step.bottom) << step.look;
    }
    // Ends the press begun in the second step, away from the box.
    w.Send(WM_LBUTTONUP, 0, At(out));
}

// The mark of tab 3 also changes the column just left of its rectangle. Were only the rectangle
// repainted on the screen, that column would keep its old pixels there while the surface already
// had the new ones.
TEST(StripOnScreen, TheHoverMarkRightOfTheActiveTabReachesTheScreenWithTheColumnLeftOfIt) {
    StripWindow w;
    TabStrip& strip = w.strip();
    strip.SetTabTheme(1);
    strip.SetActiveTab(2);
    Pump();
    const RECT tab = strip.Tabs()[3].TabRect;
    const int x = tab.left - 1; // the band's rows all start here
    std::vector<COLORREF> before;
    for (int y = tab.top + 1; y <= tab.top + 3; ++y)
        before.push_back(w.Surface(x, y));
    POINT over{(tab.left + tab.right) / 2, 10};
    POINT cursor = over;
    ClientToScreen(w.window(), &cursor);
    SetCursorPos(cursor.x, cursor.y); // the poll keeps the mark while the pointer is on the tab
    w.Send(WM_MOUSEMOVE, 0, At(over));
    Pump();
    for (int y = tab.top + 1; y <= tab.top + 3; ++y) {
        // Rows top + 1 to top + 3 map to entries 0 to 2 of the saved pixels. The surface must have
        // changed first, or the match with the screen would prove nothing.
        EXPECT_NE(w.Surface(x, y), before[static_cast<std::size_t>(y - tab.top - 1)]) << "row " << y;
        EXPECT_EQ(OnScreen(w.window(), x, y), w.Surface(x, y)) << "row " << y;
    }
    SetCursorPos(0, 0);
}

} // namespace
} // namespace tarvolin::test
