// The frame's drawing kit on a memory bitmap, and its two pure helpers: the caption's shortening and
// the shift that keeps the contained controls clear of the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/frame/frame_drawing.h"
#include "controls/frame/frame_gdi.h"
#include "controls/frame/title_bar_shift.h"
#include "controls/frame/title_bar_text.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {
namespace {

namespace f = controls::frame;

// Painted() takes every pixel of another colour as drawn, so a test that drew in this one would
// see nothing.
constexpr COLORREF kPaper = 0x123456;

class Kit : public ::testing::Test {
protected:
    Kit() : bitmap(40, 40) {
        RECT all{0, 0, 40, 40};
        HBRUSH paper = CreateSolidBrush(kPaper);
        FillRect(bitmap.dc(), &all, paper);
        DeleteObject(paper);
    }
    // The painted pixels of one row or column, as (position, colour).
    std::vector<std::pair<int, COLORREF>> Painted(bool row, int at) const {
        std::vector<std::pair<int, COLORREF>> painted;
        for (int i = 0; i < 40; ++i) {
            // For a row, at is the y and i runs over x; for a column it is the other way round.
            const COLORREF c = row ? bitmap.Pixel(i, at) : bitmap.Pixel(at, i);
            if (c != kPaper) painted.emplace_back(i, c);
        }
        return painted;
    }
    MemoryBitmap bitmap;
};

TEST_F(Kit, LinesLeaveOutTheirEndAndRectanglesCloseTheirCorners) {
    const std::size_t before = f::LiveFrameGdiObjects();
    f::APILineEx(bitmap.dc(), 0, 0, 5, 0, 0x0000FF);
    EXPECT_EQ(Painted(true, 0), (std::vector<std::pair<int, COLORREF>>{
                                    {0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}}));
    // The far sides lie at x + width and y + height and are drawn too, so a size of 1 by 1 covers
    // 2 by 2 pixels. The 4 by 3 rectangle below likewise has 5 pixels in its top row and 4 in its
    // right column.
    f::ApiRectangle(bitmap.dc(), 10, 10, 1, 1, 0x00FF00);
    for (const POINT p : {POINT{10, 10}, POINT{11, 10}, POINT{10, 11}, POINT{11, 11}})
        EXPECT_EQ(bitmap.Pixel(p.x, p.y), 0x00FF00u);
    EXPECT_EQ(Painted(true, 12).size(), 0u);
    EXPECT_EQ(Painted(false, 12).size(), 0u);
    f::ApiRectangle(bitmap.dc(), 20, 20, 4, 3, 0xFF0000);
    EXPECT_EQ(Painted(true, 20).size(), 5u);
    EXPECT_EQ(Painted(false, 24).size(), 4u);
    EXPECT_EQ(f::LiveFrameGdiObjects(), before) << "every pen is deleted";
}

TEST_F(Kit, GradientLinesPaintTheStepsBetweenTheEndsOnly) {
    // Blue-green-red 0x0000C8 is 200 in red, so the midpoint is 100, or 0x64. The one row is 5 + 1
    // = 6, and it runs from x = 2 up to but not including 12, which makes 10 pixels.
    f::DrawGradientLines(bitmap.dc(), 0x000000, 0x0000C8, 2, 5, 12, 2, true); // n = 2: one row, the midpoint
    EXPECT_EQ(Painted(true, 6).size(), 10u);
    EXPECT_EQ(bitmap.Pixel(2, 6), 0x000064u);
    EXPECT_EQ(bitmap.Pixel(11, 6), 0x000064u);
    EXPECT_EQ(bitmap.Pixel(12, 6), kPaper);
    EXPECT_EQ(Painted(true, 5).size() + Painted(true, 7).size(), 0u);
    // With fewer than two steps there is nothing between the ends, so neither direction may paint.
    for (const long n : {1L, 0L, -3L}) {
        f::DrawGradientLines(bitmap.dc(), 0, 0xFFFFFF, 0, 20, 40, n, true);
        f::DrawGradientLines(bitmap.dc(), 0, 0xFFFFFF, 20, 0, n, 40, false);
    }
    // These rows serve both directions: the horizontal gradient's lines would run down the full
    // height and cross them.
    for (int y = 20; y < 40; ++y)
        EXPECT_EQ(Painted(true, y).size(), 0u) << y;
}

TEST_F(Kit, BlendsChannelByChannelRoundingHalvesToEven) {
    EXPECT_EQ(f::BlendColors(0x606060, 0x000000, 128), 0x303030);
    // The expected values fit a weight of 128/255 for the first colour and 127/255 for the second:
    // (255 * 128 + 48 * 127) / 255 is 151.9, which rounds to 152, or 0x98, where cutting off would
    // give 0x97.
    EXPECT_EQ(f::BlendColors(0xFFFFFF, 0x303030, 128), 0x989898);
    EXPECT_EQ(f::BlendColors(0x606060, 0xFFFFFF, 128), 0xAFAFAF);
    EXPECT_EQ(f::BlendColors(0x9C6113, 0x000000, 128), 0x4E310A);
    // The ends of the range are exact: 255 gives the first colour alone and 0 the second alone.
    EXPECT_EQ(f::BlendColors(0x123456, 0xABCDEF, 255), 0x123456);
    EXPECT_EQ(f::BlendColors(0x123456, 0xABCDEF, 0), 0xABCDEF);
}

TEST_F(Kit, TheCylinderRisesToItsLightestAFifthDownAndARatioBelowOneCountsAsOnePointOhOne) {
    // Style 0's bar of 31 rows: rows 0 to 4 from D toward L in 6 steps, rows 5 to 30 back in 27
    f::DrawGradCilinder(bitmap.dc(), 0x000000, 0x00001E, {0, -1, 4, 32}, true, 5.01);
    // The light end is 30. Going up, each of 6 steps adds 5, so row 0 has 5 and row 4 has 25.
    // Going back, each of 27 steps takes off about 1.11, which leaves 29 in row 5 and 1 in row 30.
    EXPECT_EQ(bitmap.Pixel(0, 0), 0x000005u);
    EXPECT_EQ(bitmap.Pixel(0, 4), 0x000019u);
    EXPECT_EQ(bitmap.Pixel(0, 5), 0x00001Eu - 1);
    EXPECT_EQ(bitmap.Pixel(3, 30), 0x000001u);
    // The rectangle starts at -1 and is 32 high, so it ends at row 31, which stays unpainted.
    EXPECT_EQ(bitmap.Pixel(0, 31), kPaper);

    MemoryBitmap one(10, 40), oneOhOne(10, 40);
    f::DrawGradCilinder(one.dc(), 0x000000, 0xFFFFFF, {0, 0, 10, 30}, true, 1);
    f::DrawGradCilinder(oneOhOne.dc(), 0x000000, 0xFFFFFF, {0, 0, 10, 30}, true, 1.01);
    for (int y = 0; y < 40; ++y)
        EXPECT_EQ(one.Pixel(5, y), oneOhOne.Pixel(5, y)) << y;
}

TEST(CaptionTrim, KeepsWhatFitsElseALongestPrefixWithDotsElseNothing) {
    // ten pixels a character, the dots counted as three
    const f::TextMeasure measure = [](std::wstring_view text) { return static_cast<long>(text.size()) * 10; };
    struct Case {
        const wchar_t* text;
        long width;
        const wchar_t* shown;
    };
    // Text that fits is kept whole; otherwise the dots take 30 of the width first. At 59, "abcdef"
    // needs 60, and the 29 left hold two characters. At 39 the 9 left hold none, so the result is
    // empty and not dots alone.
    const Case cases[] = {
        {L"abc", 30, L"abc"},        {L"abcdef", 59, L"ab..."},   {L"abcdef", 60, L"abcdef"},
        {L"abcdefg", 60, L"abc..."}, {L"abcdef", 39, L""},        {L"abcdef", 40, L"a..."},
        {L"宽带连接", 35, L""},      {L"", 0, L""},               {L"a", -5, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f::TrimWord(c.text, c.width, measure), c.shown) << c.width;
}

TEST(TitleBarShift, PutsTheTopmostContainedControlOnTheLimit) {
    struct Case {
        const char* what;
        std::vector<double> tops;
        std::int16_t limit, shift;
    };
    // The shift is the limit less the smallest top, positive for down: 51 - 30 = 21, 51 - 29.6 =
    // 21.4 rounds to 21, and 45 - 60 = -15 lifts. A nearest control as far down as 1100 is left
    // where it is.
    const Case cases[] = {
        {"reaching above: the farthest reach", {30, 60, 80}, 51, 21},
        {"a fraction of a pixel rounds", {29.6, 60}, 51, 21},
        {"all below: the nearest is lifted", {60, 90}, 45, -15},
        {"on the limit", {45, 70}, 45, 0},
        {"no contained control", {}, 45, 0},
        {"none within reach below", {1100, 2000}, 45, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f::TitleBarShift(c.tops, c.limit), c.shift) << c.what;
}

} // namespace
} // namespace tarvolin::test
