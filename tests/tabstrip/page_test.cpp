/*
 * Paints the page below the tabs, and the close boxes, on a small memory bitmap and compares
 * single pixels and whole lines with the expected colours. PaintBench fills the bitmap with black
 * first, so 0 marks a pixel left alone, except where a cross is black itself. The tests change the
 * metrics, the palette or the tab records before they paint, and the painters take them from
 * there. Columns and rows count from 0, so the page's last ones are 99 and 79.
 */
#include <gtest/gtest.h>

#include "controls/tabstrip/paint/tab_colors.h"
#include "tests/tabstrip/paint_fixture.h"

namespace tarvolin::test {
namespace {

using namespace controls::tabstrip;

// SW 100, SH 80, strip height 20.
struct PageBench : PaintBench {
    // The active tab covers columns 10 to 49 and rows 0 to 19, right above the page; the theme 3
    // test sets a taller one.
    explicit PageBench(long theme, long style = 1) : PaintBench(100, 80, theme, style) {
        active.TabRect = RECT{10, 0, 50, 20};
    }
    void Paint() { PaintPage(p, state, active); }
    // The page has the colour in which the active tab's gradient ends, except in theme 3, which
    // uses the start colour.
    COLORREF page() const { return p.colors.activeEnd; }
    TabRecord active;
};

TEST(TabPage, BevelOfTheTabbedDialogStyleInTheme0) {
    PageBench b(0, 0);
    b.Paint();
    const TabPalette& c = b.p.colors;
    // Each line lies one pixel further in and starts one row lower. The light columns stop at rows
    // 77 and 76, because the dark lines along the bottom begin at columns 1 and 2 and take those
    // corners.
    EXPECT_TRUE(ColumnIs(b, 0, 21, 78, c.outer));
    EXPECT_TRUE(ColumnIs(b, 1, 22, 77, c.topLeft));
    EXPECT_TRUE(ColumnIs(b, 2, 23, 76, c.topLeft));
    EXPECT_TRUE(ColumnIs(b, 99, 21, 78, c.outer));
    EXPECT_TRUE(ColumnIs(b, 98, 22, 78, c.bottomRight));
    EXPECT_TRUE(ColumnIs(b, 97, 23, 77, c.bottomRight));
    EXPECT_TRUE(RowIs(b, 79, 0, 99, c.outer));
    EXPECT_TRUE(RowIs(b, 78, 1, 98, c.bottomRight));
    EXPECT_TRUE(RowIs(b, 77, 2, 97, c.bottomRight));
    EXPECT_EQ(b.At(0, 20), b.page()); // no top line: the tabs draw it
    EXPECT_EQ(b.At(50, 50), b.page());
}

TEST(TabPage, RaisedEdgeOfThePropertyPagesStyleInTheme0) {
    PageBench b(0, 1);
    b.Paint();
    const TabPalette& c = b.p.colors;
    // The light line is the outermost column here, with no outer border before it. Right and
    // bottom have one dark line inside the border, where the other style has two.
    EXPECT_TRUE(ColumnIs(b, 0, 21, 78, c.topLeft));
    EXPECT_TRUE(ColumnIs(b, 99, 21, 78, c.outer));
    EXPECT_TRUE(ColumnIs(b, 98, 21, 77, c.bottomRight));
    EXPECT_TRUE(RowIs(b, 79, 0, 99, c.outer));
    EXPECT_TRUE(RowIs(b, 78, 1, 97, c.bottomRight));
    EXPECT_EQ(b.At(1, 50), b.page());
}

TEST(TabPage, FlatOutlineFromTheStripHeightInThemes124) {
    for (long theme : {1L, 2L, 4L}) {
        PageBench b(theme);
        b.Paint();
        const COLORREF O = b.p.colors.outer;
        // The side lines start at row 20, one row higher than in theme 0, and are checked down to
        // 78, since row 79 belongs to the bottom line.
        EXPECT_TRUE(ColumnIs(b, 0, 20, 78, O)) << "theme " << theme;
        EXPECT_TRUE(ColumnIs(b, 99, 20, 78, O)) << "theme " << theme;
        EXPECT_TRUE(RowIs(b, 79, 0, 99, O)) << "theme " << theme;
        // the rest of the control is the page colour until the tabs are painted
        EXPECT_TRUE(RowIs(b, 0, 0, 99, b.page())) << "theme " << theme;
        EXPECT_TRUE(RowIs(b, 78, 1, 98, b.page())) << "theme " << theme;
        EXPECT_EQ(b.state.backColor, b.page()) << "the surface keeps the page colour";
    }
}

TEST(TabPage, ADisabledActiveTabGivesThePageTheDisabledColour) {
    PageBench b(2);
    // The palette stays as it is: the flag alone makes the page take disabledBack in place of
    // activeEnd.
    b.active.IsEnabled = false;
    b.Paint();
    EXPECT_EQ(b.At(50, 50), b.p.colors.disabledBack);
}

TEST(TabPage, Theme3FillsAnOutlineAndOpensTheActiveTab) {
    PageBench b(3);
    // Two rows taller than the strip, as the layout makes theme 3 tabs, so the tab's last row, 21,
    // falls on the page's top border.
    b.active.TabRect = RECT{10, 0, 50, 22};
    b.Paint();
    const TabPalette& c = b.p.colors;
    EXPECT_TRUE(RowIs(b, 21, 0, 9, c.outer));   // the page's top border, row H + 1
    // Columns 10 and 49, the tab's own sides, belong neither to the opening nor to the border and
    // are not checked.
    EXPECT_TRUE(RowIs(b, 21, 11, 48, c.activeStart)); // opened under the active tab
    EXPECT_TRUE(RowIs(b, 21, 50, 99, c.outer));
    EXPECT_TRUE(ColumnIs(b, 0, 21, 79, c.outer));
    EXPECT_TRUE(ColumnIs(b, 99, 21, 79, c.outer));
    EXPECT_TRUE(RowIs(b, 79, 0, 99, c.outer));
    EXPECT_EQ(b.At(50, 50), c.activeStart);
    EXPECT_EQ(b.At(50, 10), 0u) << "no clearing in theme 3";
    EXPECT_TRUE(b.state.fillSolid);
}

TEST(TabPage, NothingForOtherThemesOrStyles) {
    // Themes outside 0 to 4, and a style other than 0 and 1, leave the bitmap black. The first
    // pair spells out its type, and the list takes the type of the other elements from it.
    for (auto [theme, style] : {std::pair{5L, 1L}, {-1L, 1L}, {2L, 2L}}) {
        PageBench b(theme, style);
        b.Paint();
        EXPECT_EQ(b.At(50, 50), 0u);
        EXPECT_EQ(b.At(0, 79), 0u);
    }
}

TEST(TabCloseBox, OutlineGradientAndCross) {
    PaintBench b(60, 30, 2);
    const COLORREF outline = 0x009B9C91, top = 0x00FBFDFB, bottom = 0x00CBCDCB;
    // The rectangle covers columns 40 to 49 and rows 8 to 17. Rounding keeps the straight runs two
    // pixels away from each corner, which leaves 42 to 47 across and 10 to 15 down.
    PaintCloseBox(b.p.dc, RECT{40, 8, 50, 18}, outline, top, bottom, 0x00102030);
    // a 10 by 10 outline with rounded corners
    EXPECT_TRUE(RowIs(b, 8, 42, 47, outline));
    EXPECT_TRUE(RowIs(b, 17, 42, 47, outline));
    EXPECT_TRUE(ColumnIs(b, 40, 10, 15, outline));
    EXPECT_TRUE(ColumnIs(b, 49, 10, 15, outline));
    EXPECT_EQ(b.At(50, 12), 0u);
    EXPECT_EQ(b.At(45, 18), 0u);
    // the interior, columns 41 to 48 and rows 9 to 16, runs from the top colour to the bottom one
    EXPECT_EQ(b.At(41, 9), top);
    EXPECT_EQ(b.At(48, 16), bottom);
    // the cross: (43, 14) up to (46, 11) and (43, 11) down to (46, 14)
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.At(43 + i, 14 - i), 0x00102030u) << i;
        EXPECT_EQ(b.At(43 + i, 11 + i), 0x00102030u) << i;
    }
    // One step past either end of the rising stroke, so a line drawn a pixel too long fails.
    EXPECT_NE(b.At(47, 10), 0x00102030u);
    EXPECT_NE(b.At(42, 15), 0x00102030u);
}

TEST(TabCloseBox, ColoursByState) {
    PaintBench b(60, 30, 2);
    // Equal start and end colours make a normal box one flat colour, so a darker row can come only
    // from the hover or the pressed state.
    b.p.colors.activeStart = 0x00FBFDFB;
    b.p.colors.activeEnd = 0x00FBFDFB;
    b.p.colors.outer = 0x009B9C91;
    std::vector<TabRecord> tabs(2);
    tabs[0].CloseBoxRect = RECT{5, 5, 15, 15};
    tabs[1].CloseBoxRect = RECT{35, 5, 45, 15};
    const COLORREF dark = 0x00CBCDCB; // the end colour 48 darker
    // Index -1 paints both boxes in the normal state. The later calls name one box and paint over
    // the same bitmap.
    PaintCloseBoxes(b.p, b.state, tabs, CloseBoxState::Normal, -1);
    EXPECT_EQ(b.state.foreColor, b.p.colors.outer);
    EXPECT_EQ(b.At(10, 13), 0x00FBFDFBu);
    EXPECT_EQ(b.At(36 + 2, 6), 0x00FBFDFBu);
    // (8, 11) is the lower left end of the cross, 3 and 6 pixels into the box. The pixel to its
    // right is off the cross and shows the fill.
    EXPECT_EQ(b.At(8, 11), 0u) << "the cross is black for this outer colour";
    EXPECT_EQ(b.At(9, 11), 0x00FBFDFBu);

    PaintCloseBoxes(b.p, b.state, tabs, CloseBoxState::Hover, 1);
    // Row 6 is the first row inside the box and row 13 the last: hover keeps the top colour and
    // darkens towards the bottom, while pressed is dark from the top.
    EXPECT_EQ(b.At(38, 6), 0x00FBFDFBu);
    EXPECT_EQ(b.At(36, 13), dark);
    PaintCloseBoxes(b.p, b.state, tabs, CloseBoxState::Pressed, 1);
    EXPECT_EQ(b.At(38, 6), dark);
    EXPECT_EQ(b.At(10, 13), 0x00FBFDFBu) << "the other box stays";

    b.p.metrics.theme = 0; // a single box keeps its normal look in theme 0
    PaintCloseBoxes(b.p, b.state, tabs, CloseBoxState::Pressed, 0);
    EXPECT_EQ(b.At(7, 6), 0x00FBFDFBu);
}

} // namespace
} // namespace tarvolin::test
