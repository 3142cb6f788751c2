/*
 * Draws a TabStrip into the memory surface of a SurfaceSite and checks single pixels and tab
 * rectangles, with no window involved. Each test sets up a strip, lets Refresh or a property
 * setter lay out and paint it, then takes sample points from the resulting TabRect values.
 * Expected colours come from the strip's own properties through Rgb, or are written out as
 * literals. Row 21, the page's top edge, is sampled often because it shows which tab is open into
 * the page.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/tabstrip/paint/tab_colors.h"
#include "tests/tabstrip/surface_site.h"

namespace tarvolin::test {
namespace {

// Strip colours may be system colours such as 0x80000014, which no pixel can equal, so they are
// resolved to a plain COLORREF before a comparison.
COLORREF Rgb(OleColor c) {
    return static_cast<COLORREF>(controls::tabstrip::GetRGBFromOLE(c));
}

TEST(StripRedraw, TheMainWindowsStripShowsItsRowAndPage) {
    SurfaceSite site(345, 147);
    TabStrip strip(site);
    MakeMainWindowStrip(strip);
    strip.Refresh();

    const auto& tabs = strip.Tabs();
    // An assertion that stops the test, since the lines below index the tabs.
    ASSERT_EQ(tabs.size(), 6u);
    // tab 0 active from x 0, rows 0 to 20; the others rows 2 to 20, touching their neighbours
    EXPECT_EQ(tabs[0].TabRect.left, 0);
    EXPECT_EQ(tabs[0].TabRect.top, 0);
    EXPECT_EQ(tabs[0].TabRect.bottom, 20);
    // Starts at 1 because each tab is compared with its left neighbour, and because the active tab
    // 0 stands two rows higher than the rest.
    for (std::size_t i = 1; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].TabRect.left, tabs[i - 1].TabRect.right);
        EXPECT_EQ(tabs[i].TabRect.top, 2);
        EXPECT_EQ(tabs[i].TabRect.bottom, 20);
    }
    // all four Chinese captions are equally wide, whatever the code page
    EXPECT_EQ(tabs[1].TabRect.right - tabs[1].TabRect.left, tabs[2].TabRect.right - tabs[2].TabRect.left);
    EXPECT_GT(tabs[1].TabRect.right - tabs[1].TabRect.left, 14 + 4 * 6);

    const HDC dc = site.SurfaceDC();
    const COLORREF O = Rgb(strip.OuterBorderColor());
    EXPECT_EQ(PixelOf(dc, 170, 100), 0x00F4F4F4u) << "the page colour";
    EXPECT_EQ(PixelOf(dc, 0, 60), O);
    EXPECT_EQ(PixelOf(dc, 344, 60), O);
    EXPECT_EQ(PixelOf(dc, 170, 146), O);
    EXPECT_EQ(PixelOf(dc, 10, 21), 0x00F4F4F4u) << "the active tab opens into the page";
    EXPECT_EQ(PixelOf(dc, tabs[2].TabRect.left + 10, 21), O);
    EXPECT_EQ(PixelOf(dc, 340, 21), O);
    EXPECT_EQ(PixelOf(dc, 340, 5), Rgb(strip.TabStripBackColor()));
}

TEST(StripRedraw, APaintSendsNoChangeNoticeAndLeavesThePublicColoursAlone) {
    SurfaceSite site(345, 147);
    TabStrip strip(site);
    MakeMainWindowStrip(strip);
    const OleColor fore = strip.ForeColor();
    // Drops the notices of the set-up, so that the check below covers the Refresh alone.
    site.notices.clear();
    strip.Refresh();
    EXPECT_TRUE(site.notices.empty());
    EXPECT_EQ(strip.ForeColor(), fore);

    // a switch from code paints too, and notices only the tab
    strip.SetActiveTab(3);
    EXPECT_EQ(site.notices, std::vector<std::wstring>{L"ActiveTab"});
    EXPECT_EQ(strip.ForeColor(), fore);
    // Read again after the switch: tab 3 has risen from row 2 to row 0, and tab 0 now has the
    // border under it.
    const RECT active = strip.Tabs()[3].TabRect;
    EXPECT_EQ(active.top, 0);
    EXPECT_EQ(PixelOf(site.SurfaceDC(), active.left + 5, 21), 0x00F4F4F4u);
    EXPECT_EQ(PixelOf(site.SurfaceDC(), strip.Tabs()[0].TabRect.left + 5, 21), Rgb(strip.OuterBorderColor()));
}

// With both heights 0 the rectangle has top and bottom 0, yet row 0 must still be painted. A
// single row leaves no distance to blend over, so red, the start colour, is expected and not the
// blue end colour.
TEST(StripRedraw, TabsOfNoHeightPaintTheirSingleRowInTheStartColour) {
    SurfaceSite site(200, 60);
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabStyle(1);
    strip.SetTabTheme(2);
    strip.SetInActiveTabBackStartColor(0x000000FF);
    strip.SetInActiveTabBackEndColor(0x00FF0000);
    strip.SetActiveTabHeight(0);
    strip.SetInActiveTabHeight(0);
    EXPECT_NO_THROW(strip.Refresh());
    const RECT tab = strip.Tabs()[2].TabRect;
    EXPECT_EQ(tab.top, 0);
    EXPECT_EQ(tab.bottom, 0);
    EXPECT_EQ(PixelOf(site.SurfaceDC(), tab.left, 0), 0x000000FFu);
    EXPECT_EQ(PixelOf(site.SurfaceDC(), tab.left + 5, 0), 0x000000FFu);
}

// The page covers the tabs from row 21 down: its border lies at row 21 in the middle of tab 1, and
// row 40 shows the page colour there.
TEST(StripRedraw, Theme3PaintsThePageOverTheRoundedTabs) {
    SurfaceSite site(200, 60);
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabStyle(1);
    strip.SetTabTheme(3);
    const HDC dc = site.SurfaceDC();
    const COLORREF page = Rgb(strip.ActiveTabBackStartColor());
    const RECT tab = strip.Tabs()[1].TabRect; // laid out by the setter's redraw
    EXPECT_EQ(PixelOf(dc, 100, 45), page);
    EXPECT_EQ(PixelOf(dc, (tab.left + tab.right) / 2, 21), Rgb(strip.OuterBorderColor()));
    // a later redraw paints the page twice, with the same picture
    const COLORREF before = PixelOf(dc, (tab.left + tab.right) / 2, 40);
    strip.Refresh();
    EXPECT_EQ(PixelOf(dc, (tab.left + tab.right) / 2, 40), before);
    EXPECT_EQ(before, page);
}

// The setters alone lay out and paint the boxes here. The box's top row has the border colour, and
// the pixel one in from its corner has the active tab's start colour, on inactive tabs too.
TEST(StripRedraw, CloseBoxesOnEveryTabInTheActiveTabsColours) {
    SurfaceSite site(300, 60);
    TabStrip strip(site);
    strip.UserControl_InitProperties();
    strip.SetTabStyle(1);
    strip.SetTabTheme(1);
    strip.SetUseControlBox(true);
    const auto& tabs = strip.Tabs();
    const HDC dc = site.SurfaceDC();
    const COLORREF O = Rgb(strip.OuterBorderColor());
    for (const auto& t : tabs) {
        const RECT& box = t.CloseBoxRect;
        EXPECT_EQ(box.right, t.TabRect.right - 3);
        EXPECT_EQ(PixelOf(dc, box.left + 4, box.top), O);
        EXPECT_EQ(PixelOf(dc, box.left + 1, box.top + 1), Rgb(strip.ActiveTabBackStartColor()));
    }
}

} // namespace
} // namespace tarvolin::test
