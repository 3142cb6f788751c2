/*
 * Pins the conversion between twips, 1440 to the inch, and pixels at a given DPI, together with
 * the half-even rounding. Whole results round halves to the even neighbour, and the plain
 * conversions keep their fraction. Each axis has its own scale, and a DPI of zero or below is
 * treated as 96.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "forms/rounding.h"
#include "forms/units.h"

namespace {

using tarvolin::forms::PixelScale;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        double rounded;
    };
    // The values just beside a half, 2.4999 and 2.5001, go to the nearer whole number: the even
    // rule applies to exact halves only.
    const Case cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},    {50.5, 50},  {51.5, 52},
                          {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}};
    for (const Case& c : cases)
        EXPECT_EQ(tarvolin::forms::RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(tarvolin::forms::RoundHalfEven(2.5f), 2.0f);
}

TEST(PixelScale, TwipsKeepTheirRealPixelValue) {
    const PixelScale scale = PixelScale::FromDpi(96, 96);
    EXPECT_EQ(scale.TwipsPerPixelX(), 15.0);
    EXPECT_NEAR(scale.PixelsX(10000), 666.6667, 1e-4);
    // 10000 / 15 is 666.67, so the whole count is 667 while PixelsX keeps the fraction.
    EXPECT_EQ(scale.WholePixelsX(10000), 667);
    EXPECT_EQ(scale.PixelsY(5300), 5300.0 / 15);
}

TEST(PixelScale, WholePixelsRoundHalvesToEven) {
    struct Case {
        int dpi;
        double twips;
        int pixels;
    };
    // The twips per pixel are 15 at 96 dpi, 12 at 120 and 10 at 144. So 18 twips at 120 dpi are
    // 1.5 pixels and give 2, and 25 twips at 144 dpi are 2.5 and also give 2.
    const Case cases[] = {
        {96, 7.5, 0}, {96, 22.5, 2}, {96, 37.5, 2}, {96, 52.5, 4}, {96, -7.5, 0}, {96, -22.5, -2}, {96, 7.6, 1},
        {96, 45, 3},  {120, 6, 0},   {120, 18, 2},  {120, 30, 2},  {144, 25, 2},  {144, 35, 4},    {96, 1e6, 66667},
    };
    for (const Case& c : cases) {
        const PixelScale scale = PixelScale::FromDpi(c.dpi, c.dpi);
        EXPECT_EQ(scale.WholePixelsX(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
        EXPECT_EQ(scale.WholePixelsY(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
    }
}

TEST(PixelScale, AxesAreIndependent) {
    const PixelScale scale = PixelScale::FromDpi(96, 120);
    // 300 twips are 20 pixels at 15 each, but 25 at 12 each down the other axis.
    EXPECT_EQ(scale.WholePixelsX(300), 20);
    EXPECT_EQ(scale.WholePixelsY(300), 25);
    EXPECT_EQ(scale.WholeTwipsX(1024), 15360);
    EXPECT_EQ(scale.WholeTwipsY(738), 8856);
}

TEST(PixelScale, PixelsToWholeTwipsRoundHalvesToEven) {
    // 1440 / 64 = 22.5 twips per pixel: odd pixel counts land on halves
    const PixelScale scale = PixelScale::FromDpi(64, 64);
    EXPECT_EQ(scale.TwipsX(1), 22.5);
    EXPECT_EQ(scale.WholeTwipsX(1), 22);
    EXPECT_EQ(scale.WholeTwipsX(3), 68);  // 67.5
    EXPECT_EQ(scale.WholeTwipsY(5), 112); // 112.5
}

TEST(PixelScale, ScreenIsReadFromTheDisplay) {
    HDC dc = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    const PixelScale& screen = PixelScale::Screen();
    EXPECT_EQ(screen.TwipsPerPixelX(), 1440.0 / dpiX);
    EXPECT_EQ(screen.TwipsPerPixelY(), 1440.0 / dpiY);
    // Both calls must answer the same object, not equal copies.
    EXPECT_EQ(&screen, &PixelScale::Screen());
}

TEST(PixelScale, AnUnknownDpiCountsAs96) {
    EXPECT_EQ(PixelScale::FromDpi(0, -1).TwipsPerPixelX(), 15.0);
    EXPECT_EQ(PixelScale::FromDpi(0, -1).TwipsPerPixelY(), 15.0);
}

} // namespace
