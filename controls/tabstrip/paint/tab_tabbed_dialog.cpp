/*
 * Paints a row of tabs in the tabbed-dialog style, each body followed at once by its picture and
 * caption, and then the control's side edges between strip and page. PaintTabbedDialog checks the
 * theme and saves the DC before a TabbedRowPainter does the drawing. Captions are measured with
 * the font then selected, centred by CentredTextBox, and pictures are placed at the tab's sides or
 * beside the resulting text box. The tab rectangles must already be laid out; the surface state
 * takes on the colours as they are used.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/tabstrip/paint/tab_paint.h"
#include "controls/tabstrip/paint/tab_primitives.h"
#include "platform/handles.h"

namespace tarvolin::controls::tabstrip {

namespace {

constexpr UINT kMeasureFlags = DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS;

int Nearest(double value) {
    return static_cast<int>(std::lrint(value)); // halves to even
}

// Each line carries its colour, so one list can mix colours and still be drawn strictly in order.
struct Line {
    int x1, y1, x2, y2;
    COLORREF color;
};

class TabbedRowPainter {
public:
    TabbedRowPainter(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs)
        : p_(p), state_(state), tabs_(tabs), h_(static_cast<int>(StripHeight(p.metrics))) {}

    void Paint() {
        const long theme = p_.metrics.theme;
        APIFillRectByCoords(p_.dc, 0, 0, p_.SW, h_, p_.colors.stripBack);
        if (theme == 3) {
            state_.fillSolid = true;
            // Matters for an empty strip; otherwise each tab's caption replaces it.
            state_.foreColor = p_.colors.outer;
        }
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            if (theme == 3)
                Rounded(i);
            else
                Cut(i);
            Caption(i);
        }
        // the control's edges between the strip and the page
        const COLORREF O = p_.colors.outer, BR = p_.colors.bottomRight;
        const int SW = p_.SW, H = h_;
        Lines({{0, H + 1, 0, H + 4, O}, {SW - 1, H + 1, SW - 1, H + 4, O}});
        // The inner strokes start one row lower for each column inwards, which gives the bevel a
        // slanted corner.
        if (theme == 0) Lines({{SW - 2, H + 2, SW - 2, H + 4, BR}, {SW - 3, H + 3, SW - 3, H + 4, BR}});
    }

private:
    bool Active(std::size_t i) const { return static_cast<long>(i) == p_.metrics.activeTab; }

    void Lines(std::initializer_list<Line> lines) const {
        for (const Line& l : lines)
            APILine(p_.dc, l.x1, l.y1, l.x2, l.y2, l.color);
    }

    // Themes 0, 1 and 4: a body with both top corners cut, then the outline.
    void Cut(std::size_t i) const {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const int L = t.left, T = t.top, R = t.right, B = t.bottom;
        const long theme = p_.metrics.theme;
        const TabPalette& c = p_.colors;
        const bool active = Active(i), on = tab.IsEnabled;
        const COLORREF start = !on ? c.disabledBack : active ? c.activeStart : c.inactiveStart;
        const COLORREF end = !on ? c.disabledBack : active ? c.activeEnd : c.inactiveEnd;
        const COLORREF opening = on ? c.activeEnd : c.disabledBack; // the page colour under the active tab
        // A cut of 4 takes 4, 3, 2 and 1 pixels off the first four rows, so the body is whole from
        // T + 4, where the upright edges begin.
        pFillCurvedGradient(p_.dc, theme == 0 ? L + 1 : L, T, R, B, start, end, 4, true, true);
        const COLORREF O = c.outer, TL = c.topLeft, BR = c.bottomRight;
        if (theme != 0) {
            // The right edge stands in column R, just past the body's last column R - 1.
            Lines({{L, T + 4, L + 4, T, O}, {L + 4, T, R - 4, T, O}, {R - 4, T, R, T + 4, O}, {R, T + 4, R, B + 1, O}});
            // The active tab covers row B + 1 with the page colour from L + 1 on, sparing the left
            // outline; the others draw the page's top edge there.
            if (active)
                Lines({{L + 1, B + 1, R, B + 1, opening}});
            else
                Lines({{L, B + 1, R + 1, B + 1, O}});
            Lines({{L, T + 4, L, B + 1, O}});
            return;
        }
        // Two inner lines run beside the outline, each ending a row lower than the one outside it.
        // The opening fills three rows between them, so highlight and shadow pass into the page's
        // edges without a break.
        if (active) {
            Lines({{L, T + 4, L + 4, T, O},
                   {L + 1, T + 4, L + 4, T + 1, TL},
                   {L + 2, T + 4, L + 4, T + 2, TL},
                   {L + 4, T, R - 4, T, O},
                   {L + 4, T + 1, R - 4, T + 1, TL},
                   {L + 4, T + 2, R - 4, T + 2, TL},
                   {R - 4, T, R, T + 4, O},
                   {R - 4, T + 1, R - 1, T + 4, BR},
                   {R - 4, T + 2, R - 2, T + 4, BR},
                   {R, T + 4, R, B + 1, O},
                   {R - 1, T + 4, R - 1, B + 2, BR},
                   {R - 2, T + 4, R - 2, B + 3, BR},
                   // open into the page over its top edge
                   {L + 3, B + 1, R - 2, B + 1, opening},
                   {L + 3, B + 2, R - 2, B + 2, opening},
                   {L + 3, B + 3, R - 2, B + 3, opening},
                   {L, T + 4, L, B + 1, O},
                   {L + 1, T + 4, L + 1, B + 2, TL},
                   {L + 2, T + 4, L + 2, B + 3, TL}});
            return;
        }
        // An inactive tab has a single inner line on each side, and three rows below it close the
        // page off.
        Lines({{L, T + 4, L + 4, T, O},
               {L + 1, T + 4, L + 4, T + 1, TL},
               {L + 4, T, R - 4, T, O},
               {L + 4, T + 1, R - 4, T + 1, TL},
               {R - 4, T, R, T + 4, O},
               {R - 4, T + 1, R - 1, T + 4, BR},
               {R, T + 4, R, B + 1, O},
               {R - 1, T + 4, R - 1, B + 1, BR},
               // the page's top edge under the tab, a pixel or two into the neighbours
               {L, B + 1, R + 1, B + 1, O},
               {L - 1, B + 2, R + 1, B + 2, TL},
               {L - 2, B + 3, R + 2, B + 3, TL},
               {L, T + 4, L, B + 1, O},
               {L + 1, T + 4, L + 1, B + 1, TL}});
    }

    // Theme 3: a rounded outline filled down to the control's last row; the page covers the lower part.
    void Rounded(std::size_t i) {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const TabPalette& c = p_.colors;
        state_.foreColor = c.outer;
        state_.fillColor = !tab.IsEnabled ? c.disabledBack : Active(i) ? c.activeStart : c.inactiveStart;
        platform::unique_hpen pen(CreatePen(PS_SOLID, 1, state_.foreColor));
        platform::unique_hbrush brush(CreateSolidBrush(state_.fillColor));
        // Destroyed before the pen and brush, which must not be deleted while the DC still holds
        // them.
        platform::SelectedObject selectedPen(p_.dc, pen.get());
        platform::SelectedObject selectedBrush(p_.dc, brush.get());
        RoundRect(p_.dc, t.left, t.top, t.right, p_.SH - 1, p_.xRadius, p_.yRadius);
    }

    void Picture(const TabRecord& tab, int x, int y, int s) const {
        if (p_.drawPicture) p_.drawPicture(p_.dc, tab, x, y, s, p_.useMaskColor);
    }

    void Caption(std::size_t i) {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const long theme = p_.metrics.theme;
        const TabPalette& c = p_.colors;
        const bool active = Active(i);
        // Has to come before MeasureInBox, which measures with the font the DC holds.
        SelectObject(p_.dc, active ? p_.activeFont : p_.inactiveFont);
        state_.foreColor = !tab.IsEnabled ? c.disabledFore : active ? c.activeFore : c.inactiveFore;
        SetTextColor(p_.dc, state_.foreColor);

        // The inset skips the active bevel of theme 0, three pixels at the left and top and
        // columns R - 2 to R at the right. In theme 3 only the outline's right column is left out.
        const RECT box = theme == 3 ? RECT{t.left, t.top, t.right - 1, t.bottom}
                                    : RECT{t.left + 3, t.top + 3, t.right - 2, t.bottom};
        const int x0 = box.left, y0 = box.top, x1 = box.right, y1 = box.bottom;
        // With -1 for a tab without an image, the alignment tests below need not ask for the image
        // again.
        const long align = tab.TabImage ? p_.pictureAlign : -1;
        const bool picture = align >= 0 && align <= 3;
        int S = 0, PT = 0;
        if (picture) {
            S = p_.metrics.iconSize;
            // For a box from 5 to 24, an icon size of 24 becomes 15 in theme 3, starting at 7, and
            // 20 in the other themes, starting at 5.
            if (y0 + S > y1 + 1) S = theme == 3 ? y1 - y0 - 4 : y1 + 1 - y0;
            PT = y0 + Nearest((y1 - y0 - S) / 2.0);
            const int inset = theme == 3 ? 4 : 0;
            if (align == 0 || align == 1) {
                int PL = align == 0 ? x0 + inset : x1 - S - inset;
                int top = PT;
                if (active) {
                    // The active tab's picture moves one pixel inwards and one up, but not above
                    // the box.
                    PL += align == 0 ? 1 : -1;
                    top = std::max(PT - 1, y0);
                }
                Picture(tab, PL, top, S);
            }
        }

        // The text is centred as if there were no picture, so changing the alignment does not move
        // the caption.
        const RECT text = CentredTextBox(box, MeasureInBox(p_.dc, tab.CaptionText, box), t.right, t.bottom);
        // One pixel is left between picture and text, and the picture stops at the box's left side
        // when the text leaves too little room.
        if (align == 2) Picture(tab, std::max<int>(text.left - S - 1, x0), PT, S);
        if (align == 3) {
            int PL = text.right + 1;
            // A picture that would pass the right side is pulled back, even if it then lies under
            // the caption.
            if (PL + S > x1) PL = x1 - S;
            Picture(tab, PL, PT, S);
        }
        // Drawn after the picture, so the text stays on top where the two meet. DrawTextW takes a
        // rectangle it may change, and the focus mark still needs the original.
        RECT drawn = text;
        DrawTextW(p_.dc, tab.CaptionText.c_str(), static_cast<int>(tab.CaptionText.size()), &drawn, DT_SINGLELINE);
        if (p_.focusRect && active) DrawFocusRect(p_.dc, &text);
    }

    const TabPaint& p_;
    SurfaceState& state_;
    const std::vector<TabRecord>& tabs_;
    int h_;
};

} // namespace

// The caller selects the font first. The width is capped at the box's: from 13 to 58 a text of 60
// counts as 45, and a box with its right side before its left gives 0. The height is not capped.
SIZE MeasureInBox(HDC dc, const std::wstring& caption, const RECT& box) {
    RECT rc = box;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rc, kMeasureFlags);
    const LONG room = std::max<LONG>(box.right - box.left, 0);
    return SIZE{std::min(rc.right - box.left, room), rc.bottom - box.top};
}

// Uses only the box's left and top; the far sides come from R and B. A box at (13, 5) with R = 60,
// B = 24 and an extent of 30 by 13 gives left 20 (20.5 to even) and top 8, so the result is (20,
// 8, 52, 22), slightly larger than the text.
RECT CentredTextBox(const RECT& box, SIZE extent, long R, long B) {
    const int left = Nearest(box.left - 1 + (R - box.left - extent.cx) / 2.0);
    const int top = Nearest((box.top + B - extent.cy) / 2.0);
    return RECT{left, top, left + extent.cx + 2, top + extent.cy + 1};
}

void PaintTabbedDialog(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs) {
    const long theme = p.metrics.theme;
    // Theme 2 has no drawing here and returns like an unknown one, with DC and state unchanged.
    if (theme < 0 || theme > 4 || theme == 2) return;
    platform::SavedDC saved(p.dc); // font, text colour and mix mode go back as they were
    SetBkMode(p.dc, TRANSPARENT);
    TabbedRowPainter(p, state, tabs).Paint();
}

} // namespace tarvolin::controls::tabstrip
