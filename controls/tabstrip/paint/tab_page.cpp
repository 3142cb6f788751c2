/*
 * Paints the page area under the tab row and its border, choosing the lines by theme and style.
 * Outside theme 3 it clears the whole surface, tab row included, so tabs and close boxes have to
 * be painted after it. The fill depends on whether the active tab is enabled, and its colour is
 * left in the surface state. A theme or style out of range changes nothing.
 */
#include "controls/tabstrip/paint/tab_paint.h"

#include "controls/tabstrip/paint/tab_primitives.h"

namespace tarvolin::controls::tabstrip {

TabPalette TabPalette::From(const TabStripLook& look) {
    const auto rgb = [](OleColor c) { return static_cast<COLORREF>(GetRGBFromOLE(c)); };
    // Filled by position, and the thirteen fields share one type, so a swapped pair would still
    // compile: keep this order equal to the one in TabPalette.
    return TabPalette{
        rgb(look.ActiveTabBackStartColor),   rgb(look.ActiveTabBackEndColor),       rgb(look.ActiveTabForeColor),
        rgb(look.InActiveTabBackStartColor), rgb(look.InActiveTabBackEndColor),     rgb(look.InActiveTabForeColor),
        rgb(look.DisabledTabBackColor),      rgb(look.DisabledTabForeColor),        rgb(look.OuterBorderColor),
        rgb(look.TopLeftInnerBorderColor),   rgb(look.BottomRightInnerBorderColor), rgb(look.TabStripBackColor),
        rgb(look.PictureMaskColor),
    };
}

namespace {

void ClearTo(const TabPaint& p, SurfaceState& state, COLORREF color) {
    state.backColor = color;
    APIFillRectByCoords(p.dc, 0, 0, p.SW, p.SH, color);
}

struct Line {
    int x1, y1, x2, y2;
    COLORREF color;
};

template <std::size_t N> void DrawLines(HDC dc, const Line (&lines)[N]) {
    for (const Line& l : lines)
        APILine(dc, l.x1, l.y1, l.x2, l.y2, l.color);
}

} // namespace

void PaintPage(const TabPaint& p, SurfaceState& state, const TabRecord& active) {
    const long theme = p.metrics.theme;
    if (theme < 0 || theme > 4 || (p.style != 0 && p.style != 1)) return;
    const int SW = p.SW, SH = p.SH;
    const int H = static_cast<int>(StripHeight(p.metrics));
    const COLORREF O = p.colors.outer, TL = p.colors.topLeft, BR = p.colors.bottomRight;

    if (theme == 3) {
        // a filled outline below the rounded tabs, opened under the active one; no clearing
        const COLORREF P = active.IsEnabled ? p.colors.activeStart : p.colors.disabledBack;
        state.fillColor = P;
        state.fillSolid = true;
        APIFillRectByCoords(p.dc, 0, H + 1, SW - 1, SH - H - 2, P);
        // With the same arguments the fill stops just short of column SW - 1 and row SH - 1, and
        // the outline is drawn on them.
        APIRectangle(p.dc, 0, H + 1, SW - 1, SH - H - 2, O);
        const RECT& t = active.TabRect;
        // In theme 3 a tab ends two rows below the strip's height: with H at 20 its bottom is 22,
        // so bottom - 1 is 21, the outline's top row H + 1.
        APILine(p.dc, t.left + 1, t.bottom - 1, t.right - 1, t.bottom - 1, P);
        return;
    }

    ClearTo(p, state, active.IsEnabled ? p.colors.activeEnd : p.colors.disabledBack);
    if (theme == 0 && p.style == 1) {
        // a two-pixel raised edge, no top line
        const Line lines[] = {
            {0, H + 1, 0, SH - 1, TL},  {SW - 1, H + 1, SW - 1, SH - 1, O}, {SW - 2, H + 1, SW - 2, SH - 2, BR},
            {0, SH - 1, SW, SH - 1, O}, {1, SH - 2, SW - 1, SH - 2, BR},
        };
        // The vertical lines stop before their end row, which the horizontal ones fill, so the
        // corners take the bottom lines' colours.
        DrawLines(p.dc, lines);
    } else if (theme == 0) {
        // a three-pixel bevel, no top line
        const Line lines[] = {
            {0, H + 1, 0, SH - 1, O},
            {1, H + 2, 1, SH - 2, TL},
            {2, H + 3, 2, SH - 3, TL},
            {SW - 1, H + 1, SW - 1, SH - 1, O},
            {SW - 2, H + 2, SW - 2, SH - 2, BR},
            {SW - 3, H + 3, SW - 3, SH - 3, BR},
            {0, SH - 1, SW, SH - 1, O},
            {1, SH - 2, SW - 1, SH - 2, BR},
            {2, SH - 3, SW - 2, SH - 3, BR},
        };
        DrawLines(p.dc, lines);
    } else {
        // one outline from the strip's height down; the tab row draws the top edge
        const Line lines[] = {
            {0, H, 0, SH - 1, O},
            {SW - 1, H, SW - 1, SH - 1, O},
            {0, SH - 1, SW, SH - 1, O},
        };
        DrawLines(p.dc, lines);
    }
}

} // namespace tarvolin::controls::tabstrip
