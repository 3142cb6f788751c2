/*
 * Checks the basic drawing calls on a black bitmap: curved fills, a plain outline and fill, and a
 * masked picture. The edges matter most, since the calls differ there: the curved fills leave out
 * their right column but draw their bottom row, while the outline draws both far sides. Several
 * checks therefore also look at the pixels just beyond a shape.
 */
#include <gtest/gtest.h>

#include "controls/tabstrip/paint/tab_primitives.h"
#include "tests/tabstrip/paint_fixture.h"

namespace tarvolin::test {
namespace {

using namespace controls::tabstrip;

// A COLORREF is laid out as 0x00BBGGRR, so red is the lowest byte.
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;

TEST(TabGradient, EachRowStepsEveryChannelAndRoundsHalfToEven) {
    PaintBench b(8, 5, 2);
    // Row 4 is drawn too, which gives five rows and four steps of 255 / 4 = 63.75: 0, 63.75,
    // 127.5, 191.25 and 255 before rounding. The cut of -1 leaves the corners square.
    pFillCurvedGradient(b.p.dc, 0, 0, 8, 4, 0x000000, kRed, -1, false, false);
    const COLORREF reds[] = {0, 64, 128, 191, 255}; // 127.5 gives 128
    for (int y = 0; y < 5; ++y)
        EXPECT_TRUE(RowIs(b, y, 0, 7, reds[y])) << "row " << y;
    // green and blue step on their own
    pFillCurvedGradient(b.p.dc, 0, 0, 8, 2, 0x00FF8000, 0x00008000, -1, false, false);
    // Row 1 is half way: blue falls from 255 to 127.5, which gives 128, while green stays at 128
    // and red at 0.
    EXPECT_EQ(b.At(0, 1), 0x00808000u);
}

TEST(TabGradient, ASingleRowIsTheStartColour) {
    PaintBench b(8, 3, 2);
    // Top equals bottom, so there is one row and no step towards kBlue.
    pFillCurvedGradient(b.p.dc, 0, 1, 8, 1, kRed, kBlue, -1, false, false);
    EXPECT_TRUE(RowIs(b, 1, 0, 7, kRed));
    EXPECT_TRUE(RowIs(b, 0, 0, 7, 0));
    EXPECT_TRUE(RowIs(b, 2, 0, 7, 0));
}

TEST(TabGradient, CutCornersByFlags) {
    const struct {
        // The painted columns of the first three rows, both ends included. With cut 2 the left
        // side is inset by 3, 2 and 1 pixels from column 10 and the right side by 2, 1 and 0 from
        // column 29.
        int cut;
        bool cutLeft, cutRight;
        int row0From, row0To, row1From, row1To, row2From, row2To;
    } cases[] = {
        {2, true, true, 13, 27, 12, 28, 11, 29},
        {-1, true, true, 10, 29, 10, 29, 10, 29},
        {2, true, false, 13, 29, 12, 29, 11, 29},
        {2, false, true, 10, 27, 10, 28, 10, 29}, // cutRight is not asked without cutLeft
    };
    for (const auto& c : cases) {
        PaintBench b(40, 6, 2);
        pFillCurvedSolid(b.p.dc, 10, 0, 30, 5, kRed, c.cut, c.cutLeft, c.cutRight);
        const int from[] = {c.row0From, c.row1From, c.row2From}, to[] = {c.row0To, c.row1To, c.row2To};
        for (int y = 0; y < 3; ++y) {
            EXPECT_TRUE(RowIs(b, y, from[y], to[y], kRed)) << "cut " << c.cut << " row " << y;
            EXPECT_EQ(b.At(from[y] - 1, y), 0u) << "cut " << c.cut << " row " << y;
            EXPECT_EQ(b.At(to[y] + 1, y), 0u) << "cut " << c.cut << " row " << y;
        }
        EXPECT_TRUE(RowIs(b, 5, from[2], to[2], kRed)) << "the bottom row is drawn";
    }
}

TEST(TabPrimitives, RectangleOutlineKeepsAllFourCornersAndFillLeavesItsLastColumn) {
    PaintBench b(12, 12, 2);
    // The arguments are left, top, width and height, and the far sides lie on 1 + 8 = 9 and 2 + 6
    // = 8, so the outline is 9 by 7 pixels.
    APIRectangle(b.p.dc, 1, 2, 8, 6, kRed);
    EXPECT_TRUE(RowIs(b, 2, 1, 9, kRed));
    EXPECT_TRUE(RowIs(b, 8, 1, 9, kRed));
    EXPECT_TRUE(ColumnIs(b, 1, 2, 8, kRed));
    EXPECT_TRUE(ColumnIs(b, 9, 2, 8, kRed));
    EXPECT_EQ(b.At(5, 5), 0u);
    // By contrast, width 4 and height 2 fill exactly 4 by 2 pixels.
    APIFillRectByCoords(b.p.dc, 2, 3, 4, 2, kBlue);
    EXPECT_TRUE(RowIs(b, 3, 2, 5, kBlue));
    EXPECT_TRUE(RowIs(b, 4, 2, 5, kBlue));
    EXPECT_EQ(b.At(6, 3), 0u);
    EXPECT_EQ(b.At(2, 5), 0u);
}

TEST(TabPrimitives, DrawImageStretchesAndLeavesTheMaskColourOut) {
    PaintBench b(40, 40, 2);
    MemoryBitmap picture(16, 16);
    const RECT all{0, 0, 16, 16}, corner{0, 0, 8, 8};
    platform::unique_hbrush blue(CreateSolidBrush(kBlue)), mask(CreateSolidBrush(0x00FF00FF));
    FillRect(picture.dc(), &all, blue.get());
    FillRect(picture.dc(), &corner, mask.get());
    // the bitmap must not be selected elsewhere while it is drawn: copy it into one of our own
    platform::unique_hbitmap bitmap(CreateCompatibleBitmap(picture.dc(), 16, 16));
    {
        // The inner scope ends the selection before DrawImage runs; selected is declared last, so
        // it is destroyed before the DC it refers to.
        platform::unique_hdc copy(CreateCompatibleDC(picture.dc()));
        platform::SelectedObject selected(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, 16, 16, picture.dc(), 0, 0, SRCCOPY);
    }
    // The picture doubles from (4, 4) on: source columns 0 to 7 land on 4 to 19, and 8 to 15 on 20
    // to 35.
    DrawImage(b.p.dc, bitmap.get(), 0x00FF00FF, 4, 4, 32, 32);
    EXPECT_EQ(b.At(4, 4), 0u);   // the masked quarter, doubled, shows what was below
    EXPECT_EQ(b.At(19, 19), 0u);
    EXPECT_EQ(b.At(20, 20), kBlue);
    EXPECT_EQ(b.At(35, 35), kBlue);
    EXPECT_EQ(b.At(36, 36), 0u); // outside the 32 by 32 target
}

} // namespace
} // namespace tarvolin::test
