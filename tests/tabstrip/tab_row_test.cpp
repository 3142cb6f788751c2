#include <gtest/gtest.h>

#include <algorithm>

#include "controls/tabstrip/paint/tab_layout.h"
#include "tests/tabstrip/paint_fixture.h"

namespace tarvolin::test {
namespace {

using namespace controls::tabstrip;

// The row laid out with captions of six pixels a character, the page and the tabs painted as a
// redraw paints them.
void LayOutAndPaint(PaintBench& b, std::vector<TabRecord>& tabs) {
    const auto row = LayoutPropertyPages(b.p.metrics, tabs, SixPerCharacter);
    for (std::size_t i = 0; i < row.size(); ++i) {
        tabs[i].TabRect = row[i].tab;
        tabs[i].CloseBoxRect = row[i].closeBox;
    }
    const TabRecord& active = tabs[static_cast<std::size_t>(b.p.metrics.activeTab)];
    if (b.p.metrics.theme != 3) PaintPage(b.p, b.state, active);
    PaintPropertyPages(b.p, b.state, tabs);
    if (b.p.metrics.theme == 3) PaintPage(b.p, b.state, active);
}

TEST(FlatTabRow, SeparatorsOpeningAndClosingLines) {
    PaintBench b(300, 100, 2);
    b.p.metrics.activeTab = 1;
    auto tabs = Tabs({L"Connect", L"New", L"Timer", L"About"});
    tabs[3].IsEnabled = false;
    LayOutAndPaint(b, tabs);
    const TabPalette& c = b.p.colors;
    // tab 0 [2, 57) rows 2 to 20, the active tab 1 [57, 89) rows 0 to 20, tab 2 [89, 133), tab 3 [133, 177)
    ASSERT_EQ(tabs[1].TabRect.left, 57);
    ASSERT_EQ(tabs[3].TabRect.right, 177);

    EXPECT_TRUE(RowIs(b, 0, 0, 56, c.stripBack)) << "the strip behind the lower tabs";
    EXPECT_TRUE(ColumnIs(b, 1, 0, 19, c.stripBack));
    // the active tab: outlined in O on top and left, BR on the right, open into the page below
    EXPECT_TRUE(RowIs(b, 0, 57, 88, c.outer));
    EXPECT_TRUE(ColumnIs(b, 57, 0, 21, c.outer));
    EXPECT_TRUE(ColumnIs(b, 89, 0, 20, c.bottomRight));
    EXPECT_TRUE(RowIs(b, 21, 58, 88, c.activeEnd));
    EXPECT_EQ(b.At(70, 20), c.activeEnd) << "the gradient ends on the tab's bottom row";
    EXPECT_EQ(b.At(70, 1), 0x00F0E1D2u) << "and steps from the start colour";
    // separators in the inactive caption colour, but not before the active tab
    EXPECT_TRUE(ColumnIs(b, 132, 4, 17, c.inactiveFore));
    EXPECT_TRUE(ColumnIs(b, 176, 4, 17, c.inactiveFore));
    EXPECT_NE(b.At(56, 10), c.inactiveFore);
    EXPECT_EQ(b.At(132, 2), c.inactiveStart);
    EXPECT_EQ(b.At(90, 2), c.inactiveStart) << "the tab after the active one starts a column in";
    EXPECT_EQ(b.At(150, 3), c.disabledBack);
    // the page's top edge under the other tabs and on to the right edge; the short side lines
    EXPECT_TRUE(RowIs(b, 21, 2, 57, c.outer));
    EXPECT_TRUE(RowIs(b, 21, 89, 299, c.outer));
    EXPECT_TRUE(ColumnIs(b, 0, 20, 30, c.outer));
    EXPECT_TRUE(ColumnIs(b, 299, 20, 30, c.outer));
    EXPECT_EQ(b.At(150, 60), c.activeEnd) << "the page";
    EXPECT_EQ(b.state.foreColor, c.disabledFore) << "the last caption's colour stays on the surface";
}

TEST(TabRow, EveryThemeTopsTheActiveTabAndJoinsItToThePage) {
    const struct {
        long theme;
        COLORREF TabPalette::*top;
        int joinRow;
        COLORREF TabPalette::*underActive, TabPalette::*underOther;
    } cases[] = {
        {0, &TabPalette::topLeft, 20, &TabPalette::activeEnd, &TabPalette::topLeft},
        {1, &TabPalette::outer, 20, &TabPalette::activeEnd, &TabPalette::outer},
        {2, &TabPalette::outer, 21, &TabPalette::activeEnd, &TabPalette::outer},
        {3, &TabPalette::outer, 21, &TabPalette::activeStart, &TabPalette::outer},
        {4, &TabPalette::outer, 20, &TabPalette::activeEnd, &TabPalette::outer},
    };
    for (const auto& c : cases) {
        PaintBench b(200, 60, c.theme);
        auto tabs = Tabs({L"abcdefgh", L"ijklmnop"});
        LayOutAndPaint(b, tabs);
        const RECT& a = tabs[0].TabRect;
        const RECT& o = tabs[1].TabRect;
        const int middle = (a.left + a.right) / 2, otherMiddle = (o.left + o.right) / 2;
        EXPECT_EQ(b.At(middle, a.top), b.p.colors.*c.top) << "theme " << c.theme;
        EXPECT_EQ(b.At(middle, c.joinRow), b.p.colors.*c.underActive) << "theme " << c.theme;
        EXPECT_EQ(b.At(otherMiddle, c.joinRow), b.p.colors.*c.underOther) << "theme " << c.theme;
        EXPECT_EQ(b.At(100, 45), c.theme == 3 ? b.p.colors.activeStart : b.p.colors.activeEnd) << "theme " << c.theme;
    }
}

// A rounded tab's caption too wide for its box is cut at the box's edge, not shortened with an ellipsis:
// the last columns it reaches hold the strokes of its letters over their height, not the dots of an
// ellipsis at its foot alone.
TEST(RoundedTabRow, ACaptionTooWideIsCutAtItsBoxWithoutAnEllipsis) {
    PaintBench b(300, 40, 3);
    auto tabs = Tabs({L"WWWWWWWWWWWWWWWWWWWW"});
    tabs[0].TabRect = RECT{0, 0, 60, 22};
    PaintPropertyPages(b.p, b.state, tabs);
    const COLORREF ink = b.p.colors.activeFore;
    int right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            if (b.At(x, y) == ink) {
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GT(right, 60) << "the caption runs on past the tab, to its box's edge";
    int highest = bottom;
    for (int y = top; y <= bottom; ++y)
        for (int x = right - 3; x <= right; ++x)
            if (b.At(x, y) == ink) highest = std::min(highest, y);
    EXPECT_LE(highest, top + (bottom - top) / 2);
}

TEST(TabRow, AThemeOutsideTheFiveDrawsNothing) {
    PaintBench b(100, 40, 7);
    auto tabs = Tabs({L"a"});
    PaintPropertyPages(b.p, b.state, tabs);
    EXPECT_TRUE(RowIs(b, 0, 0, 99, 0));
}

} // namespace
} // namespace tarvolin::test
