#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/tabstrip/paint/tab_record.h"

namespace tarvolin::controls::tabstrip {

// The width in pixels of a caption as it is displayed in the measuring font: "&&" shows as one
// "&", a lone "&" marks the access key and takes no room.
using CaptionMeasure = std::function<double(const std::wstring& caption)>;

// What the PropertyPages layout reads of the strip.
struct TabRowMetrics {
    long theme = 0;
    long activeTab = 0;
    long activeHeight = 20;
    long inactiveHeight = 18;
    bool useControlBox = false;
    int iconSize = 16; // the largest picture size
};

struct TabGeometry {
    RECT tab{};
    RECT closeBox{};
};

// The strip height: the taller of the two tab heights.
long StripHeight(const TabRowMetrics& m);
// Top and bottom of a tab; every tab ends on the same row (two rows lower in theme 3).
void TabExtent(const TabRowMetrics& m, bool active, long& top, long& bottom);
// The close box of a tab whose rectangle is already laid out.
RECT CloseBoxOf(long theme, const RECT& tab);
// The side of a tab picture: no taller than the row allows, no larger than the icon size.
int LayoutPictureSize(const TabRowMetrics& m);

// Each tab as wide as its caption (and picture) needs, side by side from the left edge, never
// wrapped or shrunk: tabs that do not fit run past the right edge. Themes outside 0 to 4 lay
// out nothing.
std::vector<TabGeometry> LayoutPropertyPages(const TabRowMetrics& m, const std::vector<TabRecord>& tabs,
                                             const CaptionMeasure& measure);

// Every tab the same share of the width (rounded half to even), side by side from the left edge;
// the last one takes what is left and ends one pixel inside the right edge. Neighbours share a
// column. Themes outside 0 to 4 lay out nothing; theme 2 has the PropertyPages row instead.
std::vector<TabGeometry> LayoutTabbedDialog(const TabRowMetrics& m, int scaleWidth, std::size_t count);

} // namespace tarvolin::controls::tabstrip
