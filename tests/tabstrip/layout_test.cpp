/*
 * Checks the row geometry that LayoutPropertyPages returns for a set of tabs, with nothing drawn.
 * Each test builds its metrics with Metrics, adds tabs and a function that measures a caption, and
 * compares the returned rectangles with worked-out pixels. Measuring is passed in, so the numbers
 * depend on no installed font. Without pictures and close boxes a tab is as wide as its caption
 * plus 14, and rectangles exclude their right and bottom edges.
 */
#include <gtest/gtest.h>

#include "controls/tabstrip/paint/tab_layout.h"
#include "tests/tabstrip/paint_fixture.h"

namespace tarvolin::test {
namespace {

using controls::tabstrip::LayoutPropertyPages;
using controls::tabstrip::TabGeometry;

struct Edges {
    long left, right;
};

// Keeps only the horizontal part of each tab, in row order, so that a failure prints a short list.
// The edges are half-open: touching tabs share a number, as in {0, 44}, {44, 100}.
std::vector<Edges> EdgesOf(const std::vector<TabGeometry>& row) {
    std::vector<Edges> edges;
    for (const TabGeometry& g : row)
        edges.push_back({g.tab.left, g.tab.right});
    return edges;
}

// This and PrintTo stand in the namespace of Edges because the vector comparison and GoogleTest
// find them there by argument-dependent lookup.
bool operator==(const Edges& a, const Edges& b) {
    return a.left == b.left && a.right == b.right;
}
void PrintTo(const Edges& e, std::ostream* os) {
    *os << "[" << e.left << ", " << e.right << ")";
}

// Fields not set here keep the defaults of TabRowMetrics, and the tests below count on them, for
// example for the strip height.
TabRowMetrics Metrics(long theme, long active) {
    TabRowMetrics m;
    m.theme = theme;
    m.activeTab = active;
    return m;
}

TEST(TabLayout, TabsAreAsWideAsTheirCaptionsRoundedHalfToEven) {
    const std::vector<double> widths{30, 41.5, 20.5, 21.5};
    auto tabs = Tabs({L"a", L"b", L"c", L"d"});
    std::size_t next = 0;
    // The function ignores its caption and hands out the widths by call order, so the row comes
    // out right only if the layout measures each caption once, from left to right.
    const auto row = LayoutPropertyPages(Metrics(2, 0), tabs, [&](const std::wstring&) { return widths[next++]; });
    // 44, 55.5 gives 56, 34.5 gives 34, 35.5 gives 36; theme 2 tabs touch without a gap
    EXPECT_EQ(EdgesOf(row), (std::vector<Edges>{{0, 44}, {44, 100}, {100, 134}, {134, 170}}));
}

TEST(TabLayout, EdgesByThemeAndActiveTab) {
    // three captions of 36 pixels: w = 50
    const struct {
        long theme, active;
        std::vector<Edges> edges;
    } cases[] = {
        {2, 0, {{0, 50}, {50, 100}, {100, 150}}},
        {2, 1, {{2, 51}, {51, 101}, {101, 151}}}, // tab 0 starts 2 in and ends at w + 1
        {0, 1, {{2, 50}, {50, 100}, {100, 150}}}, // theme 0 ends it at w
        {1, 0, {{0, 50}, {50, 100}, {101, 151}}}, // a gap except before the active tab and the one after it
        {4, 2, {{2, 51}, {52, 102}, {102, 152}}},
        {3, 0, {{0, 50}, {51, 101}, {102, 152}}}, // theme 3 always leaves a gap
    };
    // For theme 4 with tab 2 active: tab 0 takes 2 to 51, a gap of one pixel puts tab 1 at 52 to
    // 102, and the active tab follows at 102 without a gap.
    for (const auto& c : cases) {
        const auto row = LayoutPropertyPages(Metrics(c.theme, c.active), Tabs({L"abcdef", L"ghijkl", L"mnopqr"}),
                                             SixPerCharacter);
        EXPECT_EQ(EdgesOf(row), c.edges) << "theme " << c.theme << ", active " << c.active;
    }
}

TEST(TabLayout, CloseBoxesWidenTheTabsAndSitAtTheirRightEdge) {
    const struct {
        long theme;
        // How many pixels wider a tab becomes with a close box; in theme 3 only the active tab
        // grows.
        long activeRoom, otherRoom;
        RECT activeBox; // relative to the active tab's (right, top)
    } cases[] = {
        {0, 15, 12, {-14, 5, -4, 15}},
        {1, 21, 15, {-13, 6, -3, 16}},
        {2, 15, 12, {-13, 5, -3, 15}},
        {3, 6, 0, {-13, 6, -3, 16}},
        {4, 21, 15, {-13, 6, -3, 16}},
    };
    for (const auto& c : cases) {
        TabRowMetrics m = Metrics(c.theme, 1);
        // The same row is laid out without and with close boxes: subtracting the widths cancels
        // the captions and leaves only the room for the box. Tab 1 is active, and tab 0 stands for
        // the others.
        const auto plain = LayoutPropertyPages(m, Tabs({L"abc", L"def", L"ghi"}), SixPerCharacter);
        m.useControlBox = true;
        const auto boxed = LayoutPropertyPages(m, Tabs({L"abc", L"def", L"ghi"}), SixPerCharacter);
        const auto width = [](const TabGeometry& g) { return g.tab.right - g.tab.left; };
        EXPECT_EQ(width(boxed[0]) - width(plain[0]), c.otherRoom) << "theme " << c.theme;
        EXPECT_EQ(width(boxed[1]) - width(plain[1]), c.activeRoom) << "theme " << c.theme;
        const RECT& t = boxed[1].tab;
        const RECT& box = boxed[1].closeBox;
        // In theme 0 the box runs from right - 14 to right - 4, so it is 10 pixels wide.
        EXPECT_EQ(box.left, t.right + c.activeBox.left) << "theme " << c.theme;
        EXPECT_EQ(box.top, t.top + c.activeBox.top) << "theme " << c.theme;
        EXPECT_EQ(box.right, t.right + c.activeBox.right) << "theme " << c.theme;
        EXPECT_EQ(box.bottom, t.top + c.activeBox.bottom) << "theme " << c.theme;
    }
}

TEST(TabLayout, HeightsOfTheActiveAndTheOtherTabs) {
    const struct {
        long theme, activeHeight, inactiveHeight;
        // The tabs share their bottom edge, and the greater height sets the row's: with 14 and 18
        // the active tab starts at 18 - 14 = 4.
        long activeTop, activeBottom, otherTop, otherBottom;
    } cases[] = {
        {2, 20, 18, 0, 20, 2, 20}, // the main window's strip
        {2, 14, 18, 4, 18, 0, 18},
        {3, 20, 18, 0, 22, 2, 22}, // theme 3 tabs reach two rows lower
        {1, 18, 18, 0, 18, 0, 18},
    };
    for (const auto& c : cases) {
        TabRowMetrics m = Metrics(c.theme, 0);
        m.activeHeight = c.activeHeight;
        m.inactiveHeight = c.inactiveHeight;
        const auto row = LayoutPropertyPages(m, Tabs({L"a", L"b"}), SixPerCharacter);
        EXPECT_EQ(row[0].tab.top, c.activeTop);
        EXPECT_EQ(row[0].tab.bottom, c.activeBottom);
        EXPECT_EQ(row[1].tab.top, c.otherTop);
        EXPECT_EQ(row[1].tab.bottom, c.otherBottom);
    }
}

TEST(TabLayout, APictureAddsItsSizeAndAPixel) {
    TabRowMetrics m = Metrics(2, 0); // strip height 20: a picture of at most 18
    m.iconSize = 16;
    auto tabs = Tabs({L"abcdef", L"abcdef"});
    tabs[1].TabImage = forms::PictureRef{101};
    auto row = LayoutPropertyPages(m, tabs, SixPerCharacter);
    EXPECT_EQ(row[1].tab.right - row[1].tab.left, 36 + 14 + 16 + 1);
    // 32 is over the limit, so the limit counts instead: 20 - 6 = 14 in theme 0, and 18 in theme
    // 3, which adds 4 pixels to the picture and not 1.
    m.iconSize = 32;
    m.theme = 0; // no larger than the height less 6
    row = LayoutPropertyPages(m, tabs, SixPerCharacter);
    EXPECT_EQ(row[1].tab.right - row[1].tab.left, 36 + 14 + 14 + 1);
    m.theme = 3;
    row = LayoutPropertyPages(m, tabs, SixPerCharacter);
    EXPECT_EQ(row[1].tab.right - row[1].tab.left, 36 + 14 + 18 + 4);
}

// The themes run from 0 to 4, and 5 and -1 are the nearest values outside. The row is then empty
// although there is a tab, so it must not be indexed by tab number unchecked.
TEST(TabLayout, AThemeOutsideTheFiveLaysOutNothing) {
    EXPECT_TRUE(LayoutPropertyPages(Metrics(5, 0), Tabs({L"a"}), SixPerCharacter).empty());
    EXPECT_TRUE(LayoutPropertyPages(Metrics(-1, 0), Tabs({L"a"}), SixPerCharacter).empty());
}

} // namespace
} // namespace tarvolin::test
