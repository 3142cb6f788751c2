// The panel's vertical gradient as row colours: accumulated single-precision steps, halves to even,
// limits, and the spans that draw nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "controls/common/drawing.h"
#include "controls/panel/panel_gradient.h"
#include "tests/support/pixels.h"

namespace tarvolin::controls::panel {
namespace {

// Only red varies in these rows, so each number is one row's rounded value.
std::vector<COLORREF> Reds(std::vector<int> reds) {
    std::vector<COLORREF> colours;
    for (int red : reds)
        colours.push_back(RGB(red, 0, 0));
    return colours;
}

struct RowsCase {
    const char* what;
    forms::OleColor light, dark;
    // The span sets the step, (dark - light) / (span - 1) for each channel, and rows sets how many
    // colours come back: 17 to 0 over a span of 7 falls by 17/6 a row. Rows beyond the span run on
    // past the dark colour until limited to 0 or 255.
    int span, rows;
    std::vector<COLORREF> expected;
};

TEST(PanelGradient, RowsFollowTheRunningValues) {
    const std::vector<RowsCase> cases{
        // 17 - 3 x 2.8333333f accumulates to 8.500001, which rounds to 9; recomputed it would be 8.5, giving 8
        {"accumulated steps", RGB(17, 0, 0), 0, 7, 7, Reds({17, 14, 11, 9, 6, 3, 0})},
        {"a half goes to the even neighbour", 0, RGB(5, 0, 0), 3, 3, Reds({0, 2, 5})},
        {"a step past either end is limited",
         RGB(255, 0, 0),
         RGB(0, 255, 0),
         3,
         4,
         {RGB(255, 0, 0), RGB(128, 128, 0), RGB(0, 255, 0), RGB(0, 255, 0)}},
        {"the three channels apart",
         RGB(10, 20, 30),
         RGB(30, 20, 10),
         3,
         3,
         {RGB(10, 20, 30), RGB(20, 20, 20), RGB(30, 20, 10)}},
        {"a span of none still starts light", RGB(40, 50, 60), RGB(0, 0, 0), 0, 1, {RGB(40, 50, 60)}},
        {"no rows", RGB(40, 50, 60), 0, 23, 0, {}},
    };
    for (const RowsCase& c : cases) {
        const auto rows = VerticalGradientRows(c.light, c.dark, c.span, c.rows);
        // No rows still gives a value, an empty vector; an empty optional means nothing can be
        // drawn, and must not be dereferenced.
        ASSERT_TRUE(rows.has_value()) << c.what;
        EXPECT_EQ(*rows, c.expected) << c.what;
    }
}

TEST(PanelGradient, LongSpansEndOnTheDarkColour) {
    // theme 0's header and body over the spans of a 128-pixel panel
    const auto header = VerticalGradientRows(0xF7E0D3, 0xEDC5A7, 23, 23);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->front(), 0xF7E0D3u);
    EXPECT_EQ(header->back(), 0xEDC5A7u);
    const auto body = VerticalGradientRows(0xFCF4EF, 0xFAE8DC, 101, 102);
    ASSERT_TRUE(body);
    // Index 100 is the span's last row, 100 steps from the light colour; the 102nd row lies one
    // step further, so back() would be the wrong row.
    EXPECT_EQ((*body)[100], 0xFAE8DCu);
}

TEST(PanelGradient, SystemColoursAreTranslated) {
    // The high bit marks a system colour and 0x0D is the index COLOR_HIGHLIGHT; equal ends make
    // the step zero, so all four rows match.
    const auto rows = VerticalGradientRows(0x8000000D, 0x8000000D, 4, 4);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, std::vector<COLORREF>(4, GetSysColor(COLOR_HIGHLIGHT)));
}

TEST(PanelGradient, DrawsNothingForASingleLineOrAColourThatCannotBeTranslated) {
    // With a span of 1 the divisor span - 1 is 0, so there is no step.
    EXPECT_FALSE(VerticalGradientRows(0xFFFFFF, 0, 1, 1));
    EXPECT_FALSE(VerticalGradientRows(0xFFFFFF, 0xFFFFFF, 1, 5)); // equal colours too
    EXPECT_FALSE(VerticalGradientRows(0x80000040, 0, 10, 10));    // no such system colour
    EXPECT_FALSE(VerticalGradientRows(0, 0x7F000000, 10, 10));    // not a colour at all

    test::MemoryBitmap bitmap(8, 8);
    // A known fill shows whether the failed call touched the bitmap.
    FillRectColor(bitmap.dc(), 0x123456, RECT{0, 0, 8, 8});
    EXPECT_FALSE(DrawVerticalGradient(bitmap.dc(), 0x80000040, 0, 8, 0, 8, 0, 8));
    EXPECT_EQ(bitmap.Pixel(3, 3), 0x123456u);
}

TEST(PanelGradient, DrawsOneLinePerRowWithTheRightEndLeftOut) {
    test::MemoryBitmap bitmap(10, 6);
    FillRectColor(bitmap.dc(), 0x123456, RECT{0, 0, 10, 6});
    ASSERT_TRUE(DrawVerticalGradient(bitmap.dc(), RGB(0, 0, 4), RGB(0, 0, 0), 5, 2, 7, 1, 5));
    for (int y = 1; y <= 5; ++y) {
        // Blue falls by 4 / 4 = 1 a row, from 4 at y 1 to 0 at y 5; columns 2 to 6 are painted, 7
        // is not.
        EXPECT_EQ(bitmap.Pixel(2, y), RGB(0, 0, 5 - y)) << y;
        EXPECT_EQ(bitmap.Pixel(6, y), RGB(0, 0, 5 - y)) << y;
        EXPECT_EQ(bitmap.Pixel(7, y), 0x123456u) << y;
        EXPECT_EQ(bitmap.Pixel(1, y), 0x123456u) << y;
    }
    EXPECT_EQ(bitmap.Pixel(3, 0), 0x123456u);
}

} // namespace
} // namespace tarvolin::controls::panel
