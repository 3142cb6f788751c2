/*
 * Paints close boxes at the rectangles stored in the tab records: an outline, a gradient inside it
 * and a cross on top. The pass over the whole row stores the outline colour in the surface state,
 * and repaints of a single box use whatever colour is stored there, so the row pass comes first.
 */
#include "controls/tabstrip/paint/tab_paint.h"

#include "controls/tabstrip/paint/tab_primitives.h"
#include "platform/handles.h"

namespace tarvolin::controls::tabstrip {

void PaintCloseBox(HDC dc, const RECT& rc, COLORREF outline, COLORREF top, COLORREF bottom, COLORREF cross) {
    const LONG L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    {
        platform::unique_hpen pen(CreatePen(PS_SOLID, 1, outline));
        platform::SelectedObject selectedPen(dc, pen.get());
        platform::SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
        RoundRect(dc, L, T, R, B, 2, 2);
    }
    // Cut -1 leaves the sides straight whatever the two flags say. The fill includes row B - 2,
    // just inside the outline's bottom row B - 1.
    pFillCurvedGradient(dc, L + 1, T + 1, R - 1, B - 2, top, bottom, -1, true, true);
    // Line ends are left out: in a 10 by 10 box both strokes cover columns and rows 3 to 6,
    // counted from L and T.
    APILine(dc, L + 3, B - 4, R - 3, T + 2, cross);
    APILine(dc, L + 3, T + 3, R - 3, B - 3, cross);
}

void PaintCloseBoxes(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs, CloseBoxState look,
                     long tab) {
    const long theme = p.metrics.theme;
    if (theme < 0 || theme > 4) return;
    // every box takes the active tab's colours, whatever tab it sits on
    const COLORREF start = p.colors.activeStart, end = p.colors.activeEnd;
    const COLORREF dark = static_cast<COLORREF>(OffsetColor(p.colors.activeEnd, -48));
    const COLORREF cross = static_cast<COLORREF>(OffsetColor(p.colors.outer, -192));
    if (tab == -1) {
        state.foreColor = p.colors.outer;
        for (const TabRecord& record : tabs)
            PaintCloseBox(p.dc, record.CloseBoxRect, state.foreColor, start, end, cross);
        return;
    }
    if (theme == 0) return; // theme 0 boxes keep their normal look on hover and press
    // at() throws for an index outside the row, negative ones other than -1 included.
    const TabRecord& record = tabs.at(static_cast<std::size_t>(tab));
    switch (look) {
    case CloseBoxState::Normal:
        PaintCloseBox(p.dc, record.CloseBoxRect, state.foreColor, start, end, cross);
        break;
    case CloseBoxState::Hover:
        PaintCloseBox(p.dc, record.CloseBoxRect, state.foreColor, start, dark, cross);
        break;
    case CloseBoxState::Pressed:
        PaintCloseBox(p.dc, record.CloseBoxRect, state.foreColor, dark, dark, cross);
        break;
    }
}

} // namespace tarvolin::controls::tabstrip
