#pragma once

#include <windows.h>

namespace tarvolin::controls::tabstrip {

// The hover and active-tab marks: a band under a tab's top edge with shaded, rounded corners, all
// drawn by XOR, so the same call again leaves the surface as it was.

// The PropertyPages mark over the active tab (Focus), over another tab, or over the active tab's
// left or right neighbour, whose corner towards the active tab stays square.
enum class MarkShape { Focus, Hover, HoverLeftOfActive, HoverRightOfActive };

// RGB values: the mark colour and the colours the painters leave under the mark's parts.
struct MarkColors {
    COLORREF hc;        // the mark colour, which the band shows over start
    COLORREF start;     // the tab's gradient start colour, under the band
    COLORREF outer;     // OuterBorderColor, under the edge shades
    COLORREF stripBack; // TabStripBackColor, outside the rounded corners
};

void DrawPropertyPagesMark(HDC dc, const RECT& r, MarkShape shape, const MarkColors& c);
// focusStyle: the active tab's mark, one row deeper.
void DrawTabbedDialogMark(HDC dc, const RECT& r, bool focusStyle, const MarkColors& c);

} // namespace tarvolin::controls::tabstrip
