/*
 * Works out the rectangles of tabs and their close boxes without drawing anything. One layout
 * walks the tabs from left to right, sizing them by caption, picture and close-box room and
 * continuing from the right edge of the tab before; the other divides the strip's width evenly.
 * Both take top and bottom from TabExtent and place the close box last, since CloseBoxOf measures
 * from the tab's final right edge.
 */
#include "controls/tabstrip/paint/tab_layout.h"

#include <algorithm>
#include <cmath>

namespace tarvolin::controls::tabstrip {

namespace {

// Extra width a close box needs, on the active tab and on the others.
struct CloseBoxRoom {
    long active;
    long other;
};
// Indexed by theme, so the range check on theme has to come before any use.
constexpr CloseBoxRoom kCloseBoxRoom[5] = {{15, 12}, {21, 15}, {15, 12}, {6, 0}, {21, 15}};

long Round(double value) {
    return std::lrint(value); // halves to even
}

} // namespace

long StripHeight(const TabRowMetrics& m) {
    return std::max(m.activeHeight, m.inactiveHeight);
}

void TabExtent(const TabRowMetrics& m, bool active, long& top, long& bottom) {
    const long own = active ? m.activeHeight : m.inactiveHeight;
    const long other = active ? m.inactiveHeight : m.activeHeight;
    // The shorter tab is pushed down to share the bottom: heights 20 and 18 give 0 to 20 and 2 to
    // 20.
    top = own > other ? 0 : other - own;
    bottom = top + own + (m.theme == 3 ? 2 : 0);
}

RECT CloseBoxOf(long theme, const RECT& tab) {
    const LONG R = tab.right, T = tab.top;
    switch (theme) {
    case 0:
        return RECT{R - 14, T + 5, R - 4, T + 15};
    case 2:
        return RECT{R - 13, T + 5, R - 3, T + 15};
    default:
        return RECT{R - 13, T + 6, R - 3, T + 16};
    }
}

int LayoutPictureSize(const TabRowMetrics& m) {
    const long room = StripHeight(m) - (m.theme == 0 ? 6 : 2);
    return static_cast<int>(std::min<long>(room, m.iconSize));
}

std::vector<TabGeometry> LayoutPropertyPages(const TabRowMetrics& m, const std::vector<TabRecord>& tabs,
                                             const CaptionMeasure& measure) {
    std::vector<TabGeometry> row;
    if (m.theme < 0 || m.theme > 4) return row;
    const long theme = m.theme;
    const long active = m.activeTab;
    row.reserve(tabs.size());
    for (long i = 0; i < static_cast<long>(tabs.size()); ++i) {
        const TabRecord& tab = tabs[static_cast<std::size_t>(i)];
        const double tw = measure(tab.CaptionText);
        long w = Round(tw + 14);
        // Computed afresh from tw so that rounding happens once: 40.5 gives 54 without a picture,
        // and 72 with one of 16 in theme 1.
        if (tab.TabImage) w = Round(tw + 14 + LayoutPictureSize(m) + (theme == 3 ? 4 : 1));

        long L = 0, R = 0;
        if (i == 0) {
            L = active == 0 ? 0 : 2;
            R = active == 0 || theme == 0 ? w : w + 1;
        } else {
            const long previous = row.back().tab.right;
            bool gap = false;
            // The active tab touches both neighbours: with tab 2 active, tabs 2 and 3 start
            // without a gap.
            if (theme == 1 || theme == 4) gap = i != active && i != active + 1;
            if (theme == 3) gap = true;
            L = previous + (gap ? 1 : 0);
            R = L + w;
        }
        if (m.useControlBox) R += i == active ? kCloseBoxRoom[theme].active : kCloseBoxRoom[theme].other;

        long T = 0, B = 0;
        TabExtent(m, i == active, T, B);
        TabGeometry& g = row.emplace_back();
        g.tab = RECT{L, T, R, B};
        g.closeBox = CloseBoxOf(theme, g.tab);
    }
    return row;
}

std::vector<TabGeometry> LayoutTabbedDialog(const TabRowMetrics& m, int scaleWidth, std::size_t count) {
    std::vector<TabGeometry> row;
    if (m.theme < 0 || m.theme > 4 || count == 0) return row;
    // Width 101 over 3 tabs gives 34: they start at 0, 34 and 68, and the last ends at 100, two
    // pixels narrower.
    const long W = Round(static_cast<double>(scaleWidth) / static_cast<double>(count));
    row.reserve(count);
    for (long i = 0; i < static_cast<long>(count); ++i) {
        const long L = W * i;
        const long R = i == static_cast<long>(count) - 1 ? scaleWidth - 1 : L + W;
        long T = 0, B = 0;
        TabExtent(m, i == m.activeTab, T, B);
        TabGeometry& g = row.emplace_back();
        g.tab = RECT{L, T, R, B};
        g.closeBox = CloseBoxOf(m.theme == 0 ? 0 : 1, g.tab); // theme 2's own box is the PropertyPages one
    }
    return row;
}

} // namespace tarvolin::controls::tabstrip
