// The TabbedDialog row: equal shares of the width, and its looks in themes 0, 1, 3 and 4.
#include <gtest/gtest.h>

#include <vector>

#include "controls/tabstrip/paint/tab_layout.h"
#include "tests/tabstrip/paint_fixture.h"
#include "tests/tabstrip/surface_site.h"

namespace tarvolin::test {
namespace {

using namespace controls::tabstrip;

// Copies the rectangles of a layout into the tabs. The loop follows the row, so an empty row
// leaves the tabs as they were; a row longer than the tabs would write past their end.
void Store(std::vector<TabRecord>& tabs, const std::vector<TabGeometry>& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        tabs[i].TabRect = row[i].tab;
        tabs[i].CloseBoxRect = row[i].closeBox;
    }
}

// Laid out over the bench's width, the page and the row painted as a redraw paints them.
void LayOutAndPaint(PaintBench& b, std::vector<TabRecord>& tabs) {
    Store(tabs, LayoutTabbedDialog(b.p.metrics, b.p.SW, tabs.size()));
    const TabRecord& active = tabs[static_cast<std::size_t>(b.p.metrics.activeTab)];
    // In theme 3 the page is painted after the row and decides what the edge between them shows.
    // In the other themes it goes first, and the active tab is painted over the page's top edge to
    // open it.
    if (b.p.metrics.theme != 3) PaintPage(b.p, b.state, active);
    PaintTabbedDialog(b.p, b.state, tabs);
    if (b.p.metrics.theme == 3) PaintPage(b.p, b.state, active);
}

TEST(TabbedDialogLayout, EqualSharesRoundedHalfToEvenTheLastEndingInsideTheEdge) {
    // A share is the width divided by the count, rounded half to even: 101 / 2 = 50.5 gives 50 and
    // 103 / 2 = 51.5 gives 52. The last tab ends at the width less one whatever the share, so it
    // takes up the difference: from 52 to 102 in the second case.
    const struct {
        int width;
        std::size_t count;
        std::vector<std::pair<long, long>> columns;
    } cases[] = {
        {100, 3, {{0, 33}, {33, 66}, {66, 99}}},
        {101, 2, {{0, 50}, {50, 100}}}, // 50.5
        {103, 2, {{0, 52}, {52, 102}}}, // 51.5
        {14, 4, {{0, 4}, {4, 8}, {8, 12}, {12, 13}}}, // 3.5: the last tab is the narrow one
        {80, 1, {{0, 79}}},
    };
    for (const auto& c : cases) {
        TabRowMetrics m;
        m.activeTab = 0;
        const auto row = LayoutTabbedDialog(m, c.width, c.count);
        ASSERT_EQ(row.size(), c.count) << c.width;
        for (std::size_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(row[i].tab.left, c.columns[i].first) << c.width << "/" << c.count << " tab " << i;
            EXPECT_EQ(row[i].tab.right, c.columns[i].second) << c.width << "/" << c.count << " tab " << i;
        }
    }
}

TEST(TabbedDialogLayout, TabsStandOnOneBaselineWithTheirCloseBoxes) {
    // The taller height sets the baseline and the lower tab starts further down: heights 20 and 18
    // give tops 0 and 2, heights 14 and 18 give tops 4 and 0. Theme 3 puts the bottom two pixels
    // lower, at 22. The close box is 10 by 10, 6 below the tab's top and 3 in from its right edge;
    // in theme 0 it is 5 below and 4 in.
    const struct {
        long theme, activeHeight, inactiveHeight;
        RECT active, other, otherBox;
    } cases[] = {
        {0, 20, 18, {50, 0, 100, 20}, {0, 2, 50, 20}, {36, 7, 46, 17}},
        {1, 20, 18, {50, 0, 100, 20}, {0, 2, 50, 20}, {37, 8, 47, 18}},
        {3, 20, 18, {50, 0, 100, 22}, {0, 2, 50, 22}, {37, 8, 47, 18}},
        {4, 18, 18, {50, 0, 100, 18}, {0, 0, 50, 18}, {37, 6, 47, 16}},
        {0, 14, 18, {50, 4, 100, 18}, {0, 0, 50, 18}, {36, 5, 46, 15}},
    };
    for (const auto& c : cases) {
        TabRowMetrics m;
        m.theme = c.theme;
        m.activeTab = 1;
        m.activeHeight = c.activeHeight;
        m.inactiveHeight = c.inactiveHeight;
        const auto row = LayoutTabbedDialog(m, 101, 2);
        ASSERT_EQ(row.size(), 2u);
        EXPECT_TRUE(EqualRect(&row[1].tab, &c.active)) << "theme " << c.theme;
        EXPECT_TRUE(EqualRect(&row[0].tab, &c.other)) << "theme " << c.theme;
        EXPECT_TRUE(EqualRect(&row[0].closeBox, &c.otherBox)) << "theme " << c.theme;
    }
    TabRowMetrics outside;
    // The first values on either side of themes 0 to 4. The result is an empty row, not one with
    // empty rectangles.
    for (long theme : {5L, -1L}) {
        outside.theme = theme;
        EXPECT_TRUE(LayoutTabbedDialog(outside, 100, 3).empty()) << theme;
    }
}

TEST(TabbedDialogCaption, CentredBetweenTheBoxesLeftAndTheTabsRightEdge) {
    // a tab (0, 0, 100, 20) in theme 0: caption box (3, 3, 98, 20), a caption 40 by 13
    const RECT text = CentredTextBox(RECT{3, 3, 98, 20}, SIZE{40, 13}, 100, 20);
    // The box comes out two pixels wider and one taller than the caption, 42 by 14. Its left edge
    // agrees with (3 + 100 - 42) / 2 = 30.5 less the half, its top with 3 + (17 - 13) / 2 = 5.
    const RECT expected{30, 5, 72, 19};
    EXPECT_TRUE(EqualRect(&text, &expected)) << text.left << "," << text.top << "," << text.right << ","
                                             << text.bottom;

    PaintBench b(10, 10, 0);
    // Text is measured in the font selected into the device context, so the bench's font has to be
    // there before MeasureInBox is called.
    platform::SelectedObject font(b.bitmap.dc(), b.font.get());
    const SIZE wide = MeasureInBox(b.bitmap.dc(), L"a caption far wider than its box", RECT{3, 3, 40, 20});
    // The box runs from 3 to 40, which leaves 37 pixels.
    EXPECT_LE(wide.cx, 37) << "no wider than the box: the caption shortened to fit";
    EXPECT_GT(wide.cx, 20);
    EXPECT_GT(wide.cy, 0);
    const SIZE narrow = MeasureInBox(b.bitmap.dc(), L"ab", RECT{3, 3, 200, 20});
    // A caption that fits is measured by its own width and not by the 197 pixels of the box, or it
    // could not be centred.
    EXPECT_GT(narrow.cx, 0);
    EXPECT_LT(narrow.cx, 30);
}

TEST(TabbedDialogRow, BevelledTabsOpenTheActiveOneIntoThePage) {
    PaintBench b(200, 60, 0, 0);
    auto tabs = Tabs({L"ab", L"cd"});
    LayOutAndPaint(b, tabs);
    const TabPalette& c = b.p.colors;
    // the active tab (0, 0, 100, 20), the other (100, 2, 199, 20)
    ASSERT_EQ(tabs[1].TabRect.left, 100);
    // The inactive height is two less than the active one, so on the common baseline the other tab
    // begins two rows down.
    ASSERT_EQ(tabs[1].TabRect.top, 2);
    EXPECT_EQ(b.At(0, 0), c.stripBack) << "outside the cut corner";
    EXPECT_EQ(b.At(2, 1), c.stripBack);
    EXPECT_TRUE(RowIs(b, 0, 4, 95, c.outer)) << "the active tab's top edge";
    EXPECT_TRUE(RowIs(b, 1, 4, 95, c.topLeft));
    EXPECT_TRUE(RowIs(b, 2, 4, 95, c.topLeft));
    EXPECT_TRUE(ColumnIs(b, 0, 4, 59, c.outer)) << "its left edge, on into the page's";
    EXPECT_TRUE(ColumnIs(b, 1, 4, 57, c.topLeft));
    EXPECT_TRUE(ColumnIs(b, 100, 6, 20, c.outer)) << "the column both tabs share";
    // The two shadow columns are stepped: 99 runs down to row 21 and 98 to row 22. The page's
    // light rows 22 and 23, checked below, start at those same columns, so shadow and light meet
    // in a corner without a gap.
    EXPECT_TRUE(ColumnIs(b, 99, 4, 21, c.bottomRight));
    EXPECT_TRUE(ColumnIs(b, 98, 4, 22, c.bottomRight));
    // These three rows hold the page's top edge, one outer line and two light ones, as they appear
    // under the other tab. The active tab has to cover all three to look joined to the page.
    for (int y = 21; y <= 23; ++y)
        EXPECT_TRUE(RowIs(b, y, 3, 97, c.activeEnd)) << "open over the page's top edge, row " << y;
    EXPECT_EQ(b.At(10, 20), c.activeEnd) << "the gradient's last row";
    // the other tab and the page's top edge under it
    EXPECT_TRUE(RowIs(b, 2, 104, 194, c.outer));
    EXPECT_TRUE(RowIs(b, 3, 104, 194, c.topLeft));
    EXPECT_TRUE(RowIs(b, 21, 100, 199, c.outer));
    EXPECT_TRUE(RowIs(b, 22, 99, 197, c.topLeft));
    EXPECT_TRUE(RowIs(b, 23, 98, 196, c.topLeft));
    EXPECT_EQ(b.At(110, 20), c.inactiveEnd);
    // the control's edges between the strip and the page
    EXPECT_TRUE(ColumnIs(b, 199, 21, 59, c.outer));
    EXPECT_TRUE(ColumnIs(b, 198, 22, 58, c.bottomRight));
    EXPECT_EQ(b.At(197, 23), c.bottomRight);
}

TEST(TabbedDialogRow, OutlinedTabsInThemes1And4) {
    for (long theme : {1L, 4L}) {
        PaintBench b(100, 50, theme, 0);
        b.p.metrics.activeTab = 1;
        auto tabs = Tabs({L"a", L"b", L"c"});
        // With tab 1 active and tab 2 disabled, one painted row shows the active, the inactive and
        // the disabled look side by side.
        tabs[2].IsEnabled = false;
        LayOutAndPaint(b, tabs);
        const TabPalette& c = b.p.colors;
        // tabs 0-33 (rows 2 to 20), 33-66 (rows 0 to 20), 66-99
        EXPECT_TRUE(RowIs(b, 0, 37, 61, c.outer)) << theme;
        EXPECT_TRUE(RowIs(b, 2, 4, 28, c.outer)) << theme;
        EXPECT_TRUE(ColumnIs(b, 33, 4, 21, c.outer)) << "shared by tab 0's right and tab 1's left edge";
        EXPECT_TRUE(RowIs(b, 21, 0, 33, c.outer)) << "the page's top edge under tab 0";
        // The opening lies strictly between the tab's side lines on columns 33 and 66, which stay
        // in the outline colour.
        EXPECT_TRUE(RowIs(b, 21, 34, 65, c.activeEnd)) << "the active tab open into the page";
        EXPECT_TRUE(RowIs(b, 21, 66, 99, c.outer)) << theme;
        EXPECT_TRUE(ColumnIs(b, 99, 6, 24, c.outer)) << "the last tab's right edge and the control's";
        EXPECT_EQ(b.At(40, 20), c.activeEnd) << theme;
        EXPECT_EQ(b.At(5, 20), c.inactiveEnd) << theme;
        EXPECT_EQ(b.At(70, 20), c.disabledBack) << "a disabled tab in one colour";
        // Row 7 is checked as well as row 20 because a gradient would give them different colours.
        EXPECT_EQ(b.At(70, 7), c.disabledBack) << theme;
    }
}

TEST(TabbedDialogRow, RoundedTabsAndADisabledActiveTab) {
    PaintBench b(120, 60, 3, 0);
    // Both radii are set before painting; the bench's own values are not relied on for the points
    // tested near the corners.
    b.p.xRadius = b.p.yRadius = 10;
    auto tabs = Tabs({L"a", L"b"});
    LayOutAndPaint(b, tabs);
    const TabPalette& c = b.p.colors;
    // Theme 3 adds two rows to the height of 20, so the tab reaches over row 21, where the page's
    // top edge runs. The page, painted last, leaves that row open under the active tab and lined
    // under the other.
    EXPECT_EQ(tabs[0].TabRect.bottom, 22);
    EXPECT_EQ(b.At(30, 0), c.outer) << "the rounded outline's top";
    EXPECT_EQ(b.At(5, 12), c.activeStart) << "filled in one colour";
    EXPECT_EQ(b.At(65, 12), c.inactiveStart);
    EXPECT_EQ(b.At(30, 21), c.activeStart) << "open into the page";
    EXPECT_EQ(b.At(90, 21), c.outer) << "the page's top edge";
    EXPECT_EQ(b.At(60, 40), c.activeStart) << "the page";
    EXPECT_EQ(b.state.fillColor, c.activeStart);

    PaintBench d(100, 50, 0, 0);
    auto off = Tabs({L"a", L"b"});
    // Tab 0 is both active and disabled. The disabled colour has to win in the tab and also in the
    // opening below it, or a strip of the active colour would show between the two.
    off[0].IsEnabled = false;
    LayOutAndPaint(d, off);
    EXPECT_EQ(d.At(10, 15), d.p.colors.disabledBack);
    // Row 22 is the middle one of the three rows opened into the page, and columns 3 to 47 lie
    // inside the tab's 0 to 50.
    EXPECT_TRUE(RowIs(d, 22, 3, 47, d.p.colors.disabledBack)) << "the opening in the disabled colour";
    EXPECT_EQ(d.state.foreColor, d.p.colors.inactiveFore) << "the last caption's colour stays";
}

TEST(TabbedDialogRow, PicturesBesideOrOverTheCentredCaption) {
    // A recorded picture: its left and top, and the side of the square it is drawn in.
    struct Drawn {
        int x, y, s;
    };
    // Paints a row with a picture on tab 0 and returns where it was drawn, together with the
    // caption's box. The box is worked out again with the same functions and font, so the tests of
    // pictures beside the caption hold whatever width the font gives it.
    const auto paint = [](long theme, long align, int iconSize, long activeTab) {
        PaintBench b(200, 60, theme, 0);
        b.p.metrics.activeTab = activeTab;
        // Equal heights put both tabs at top 0, so the caption box below is right whether tab 0 is
        // active or not.
        b.p.metrics.activeHeight = 20;
        b.p.metrics.inactiveHeight = 20;
        b.p.metrics.iconSize = iconSize;
        b.p.pictureAlign = align;
        std::vector<Drawn> drawn;
        // Records the call in place of drawing. Only tab 0 is given a picture, so a drawn one
        // means exactly one entry.
        b.p.drawPicture = [&drawn](HDC, const TabRecord&, int x, int y, int s, bool) { drawn.push_back({x, y, s}); };
        auto tabs = Tabs({L"ab", L"cd"});
        tabs[0].TabImage = forms::PictureRef{101};
        LayOutAndPaint(b, tabs);
        platform::SelectedObject font(b.bitmap.dc(), b.font.get());
        // In theme 3 the caption box is the whole tab but for its last column; in the others it is
        // 3 in from the left and top and 2 from the right.
        const RECT box = theme == 3 ? RECT{0, 0, 99, 22} : RECT{3, 3, 98, 20};
        const RECT text = CentredTextBox(box, MeasureInBox(b.bitmap.dc(), L"ab", box), 100, theme == 3 ? 22 : 20);
        return std::make_pair(drawn, text);
    };
    {
        auto [drawn, text] = paint(3, 0, 32, 1); // a box 0 to 22: 32 drops to 18
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].s, 18);
        // The 18 pixels stand in the middle of the 22 rows: (22 - 18) / 2 = 2.
        EXPECT_EQ(drawn[0].y, 2);
        EXPECT_EQ(drawn[0].x, 4);
    }
    {
        auto [drawn, text] = paint(3, 1, 16, 1);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].s, 16);
        EXPECT_EQ(drawn[0].y, 3);
        // Alignment 1 puts the picture against the right end, 4 pixels clear of the box's edge:
        // 79. Its top is (22 - 16) / 2 = 3.
        EXPECT_EQ(drawn[0].x, 99 - 16 - 4);
    }
    {
        auto [drawn, text] = paint(0, 0, 16, 0); // the active tab's picture a pixel right and up
        ASSERT_EQ(drawn.size(), 1u);
        // The box starts at 3 and the active tab adds one; the inactive tab in the next case stays
        // at 3.
        EXPECT_EQ(drawn[0].x, 4);
        EXPECT_EQ(drawn[0].y, 3); // 3 + round(1 / 2) = 3, and not above the box
        EXPECT_EQ(drawn[0].s, 16);
    }
    {
        auto [drawn, text] = paint(0, 0, 32, 1); // 32 is cut to the box: 18
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].s, 18);
        EXPECT_EQ(drawn[0].x, 3);
    }
    {
        auto [drawn, text] = paint(1, 2, 16, 1);
        ASSERT_EQ(drawn.size(), 1u);
        // One pixel of space separates the picture from the caption: 16 + 1 = 17. A wide caption
        // would push it out of the box, so it stops at the box's left edge, 3.
        EXPECT_EQ(drawn[0].x, std::max<int>(text.left - 17, 3)) << "left of the caption, inside the box";
        EXPECT_EQ(drawn[0].y, 3 + 0); // round((20 - 3 - 16) / 2) = round(0.5) = 0
    }
    {
        auto [drawn, text] = paint(4, 3, 16, 1);
        ASSERT_EQ(drawn.size(), 1u);
        // The mirror image of alignment 2: a pixel after the caption, but starting no further
        // right than 82, so that 16 pixels still fit before 98.
        EXPECT_EQ(drawn[0].x, std::min<int>(text.right + 1, 98 - 16)) << "right of the caption, inside the box";
    }
    // The values next to the valid alignments 0 to 3; the tab has a picture, yet nothing is drawn.
    for (long align : {4L, -1L}) {
        auto [drawn, text] = paint(1, align, 16, 1);
        EXPECT_TRUE(drawn.empty()) << align;
    }
}

TEST(TabbedDialogStrip, Theme2KeepsCaptionSizedTabsAndAThemeOutsideTheFiveKeepsTheRectangles) {
    SurfaceSite site(300, 80);
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabCount(3);
    strip.SetTabTheme(2);
    strip.SetTabStyle(1);
    // A copy, because the strip's own records may be laid out again by the style change that
    // follows.
    const std::vector<TabRecord> pages = strip.Tabs();
    // In theme 2 the change of style must not switch to equal shares, so the rectangles are
    // compared with those from style 1.
    strip.SetTabStyle(0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(EqualRect(&strip.Tabs()[i].TabRect, &pages[i].TabRect)) << i;

    // Now equal shares apply: 300 / 3 = 100 for each tab, with the last ending at 299. The setter
    // lays the row out itself, without a paint being asked for here.
    strip.SetTabTheme(0);
    EXPECT_EQ(strip.Tabs()[1].TabRect.left, 100);
    EXPECT_EQ(strip.Tabs()[2].TabRect.right, 299);
    const std::vector<TabRecord> equal = strip.Tabs();
    // Gives tab 2 the active tab's top of 0, which the next steps use as a mark.
    strip.SetActiveTab(2);
    EXPECT_EQ(strip.Tabs()[2].TabRect.top, 0) << "laid out again for the new active tab";
    strip.SetTabTheme(5);
    // A fresh layout would lower tab 2 now that it is no longer active. Its top staying 0 shows
    // that the old rectangles were kept, and the right edge of tab 1 still matches the equal
    // shares.
    strip.SetActiveTab(0);
    EXPECT_EQ(strip.Tabs()[2].TabRect.top, 0) << "theme 5 lays out nothing";
    EXPECT_EQ(strip.Tabs()[1].TabRect.right, equal[1].TabRect.right);
}

} // namespace
} // namespace tarvolin::test
