/*
 * Paints a row of tabs into a device context: the background first, then the tabs in index order,
 * each as body, outline and caption, and last, except in theme 3, the border from the final tab to
 * the control's right side. PaintPropertyPages saves the DC and hands the work to a RowPainter,
 * which picks the drawing method by theme. The tab rectangles are only read here, so they must be
 * laid out before the call. The surface state is written along the way, and its fore colour ends
 * as that of the last caption drawn.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/tabstrip/paint/tab_paint.h"
#include "controls/tabstrip/paint/tab_primitives.h"
#include "platform/handles.h"

namespace tarvolin::controls::tabstrip {

// DT_CALCRECT makes DrawTextW size the rectangle instead of drawing, so the DC's picture is
// untouched and the width is what the rectangle has grown to from zero.
double MeasureCaption(HDC dc, HFONT font, const std::wstring& caption) {
    platform::SelectedObject selected(dc, font);
    RECT rc{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rc, kCaptionFlags | DT_CALCRECT);
    return rc.right - rc.left;
}

namespace {

struct Line {
    int x1, y1, x2, y2;
};

// Where a tab stands against the active one; its neighbours are drawn to join it.
enum class Kind { Active, Before, After, Other };

// Lives for one paint only, as it keeps references to the caller's settings, state and tabs.
class RowPainter {
public:
    // An inactive tab counts as tall when it is less than two pixels shorter than the active one:
    // with an active height of 20, 19 is tall (21 > 20) and 18 is not (20 > 20 fails). A tall
    // neighbour keeps its own corner and edge beside the active tab.
    RowPainter(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs)
        : p_(p), state_(state), tabs_(tabs), h_(static_cast<int>(StripHeight(p.metrics))),
          tall_(p.metrics.inactiveHeight + 2 > p.metrics.activeHeight) {}

    // Tabs are drawn from left to right with the active one in its turn, so where lines share
    // pixels the later tab wins. The neighbour cases in the drawing methods rely on this order.
    void Paint() {
        const long theme = p_.metrics.theme;
        APIFillRectByCoords(p_.dc, 0, 0, p_.SW, h_, p_.colors.stripBack);
        // Set before the test for an empty strip, so theme 3 leaves it on even without tabs.
        if (theme == 3) state_.fillSolid = true;
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            switch (theme) {
            case 0:
                Bevelled(i);
                break;
            case 2:
                Flat(i);
                break;
            case 3:
                Rounded(i);
                break;
            default:
                Outlined(i);
                break;
            }
        }
        // Without a last tab there is no point from which to continue the border.
        if (tabs_.empty()) return;
        const RECT& last = tabs_.back().TabRect;
        const COLORREF O = p_.colors.outer;
        switch (theme) {
        case 0:
            // The bevelled tabs draw their bottom edge in this colour and row, so the line carries
            // on from them.
            APILine(p_.dc, last.right, last.bottom, p_.SW, last.bottom, p_.colors.topLeft);
            break;
        case 1:
        case 4:
            APILine(p_.dc, last.right, last.bottom, p_.SW, last.bottom, O);
            break;
        case 2:
            // Flat puts the page's top edge in row bottom + 1, one lower than the other themes, so
            // the closing line sits there too, with a short stroke at each side of the control
            // just below the strip.
            APILine(p_.dc, 0, h_ + 1, 0, h_ + 4, O);
            APILine(p_.dc, p_.SW - 1, h_ + 1, p_.SW - 1, h_ + 4, O);
            APILine(p_.dc, last.right, last.bottom + 1, p_.SW, last.bottom + 1, O);
            break;
        default:
            break;
        }
    }

private:
    Kind KindOf(std::size_t i) const {
        // The signed index matters at the left end: with tab 0 active, a - 1 is -1, which no tab
        // equals, so none is Before.
        const long a = p_.metrics.activeTab, index = static_cast<long>(i);
        if (index == a) return Kind::Active;
        if (index == a - 1) return Kind::Before;
        if (index == a + 1) return Kind::After;
        return Kind::Other;
    }

    void Lines(std::initializer_list<Line> lines, COLORREF color) const {
        for (const Line& l : lines)
            APILine(p_.dc, l.x1, l.y1, l.x2, l.y2, color);
    }

    // The caption's font and colour; the colour becomes the surface's fore colour.
    void CaptionLook(std::size_t i) {
        // Being disabled outranks being active for the colour, while the font depends on the
        // active tab alone. The previous font is not put back here; the saved DC in
        // PaintPropertyPages does that.
        const TabRecord& tab = tabs_[i];
        const bool active = KindOf(i) == Kind::Active;
        state_.foreColor = !tab.IsEnabled ? p_.colors.disabledFore
                           : active       ? p_.colors.activeFore
                                          : p_.colors.inactiveFore;
        SelectObject(p_.dc, active ? p_.activeFont : p_.inactiveFont);
        SetTextColor(p_.dc, state_.foreColor);
    }

    void Picture(const TabRecord& tab, int x, int y, int s) const {
        // Without a callback nothing is drawn, but the callers still set the picture's space
        // aside.
        if (p_.drawPicture) p_.drawPicture(p_.dc, tab, x, y, s, p_.useMaskColor);
    }

    // Caption and picture of themes 0, 1, 2 and 4 in the caption rectangle r.
    void Caption(std::size_t i, RECT r) {
        const TabRecord& tab = tabs_[i];
        const long theme = p_.metrics.theme;
        const RECT focus = r; // the focus mark keeps its place with or without close boxes
        if (p_.metrics.useControlBox) OffsetRect(&r, -2, 0);
        const std::wstring& text = tab.CaptionText;
        const int length = static_cast<int>(text.size());
        if (!tab.TabImage) {
            DrawTextW(p_.dc, text.c_str(), length, &r, kCaptionFlags);
        } else {
            // The picture is square and limited by the strip's height: a strip of 20 in theme 0
            // leaves 14, so an icon size of 16 is drawn at 14. In a rectangle from 4 to 20 it then
            // starts at 4 + (16 - 14) / 2 = 5.
            const int room = h_ - (theme == 0 || theme == 2 ? 6 : 2);
            const int s = std::min(room, p_.metrics.iconSize);
            const int y = r.top + static_cast<int>(std::lrint((r.bottom - r.top - s) / 2.0));
            RECT caption = r;
            if (p_.pictureAlign == 0 || p_.pictureAlign == 2) {
                Picture(tab, r.left + 2, y, s);
                caption.left = r.left + s + (theme == 0 ? -6 : -1);
                DrawTextW(p_.dc, text.c_str(), length, &caption, kCaptionFlags);
            } else if (p_.pictureAlign == 1 || p_.pictureAlign == 3) {
                Picture(tab, r.right - s - 2, y, s);
                caption.right = r.right - s + (theme == 0 ? 3 : -5);
                DrawTextW(p_.dc, text.c_str(), length, &caption, kCaptionFlags);
            }
        }
        // DrawFocusRect inverts pixels, so a second call on the same rectangle would erase the
        // mark. It runs once a paint, on a body just redrawn.
        if (p_.focusRect && KindOf(i) == Kind::Active) DrawFocusRect(p_.dc, &focus);
    }

    void Gradient(const RECT& rc, COLORREF start, COLORREF end, int cut, bool cutLeft, bool cutRight) const {
        pFillCurvedGradientR(p_.dc, rc, start, end, cut, cutLeft, cutRight);
    }

    // The bodies of themes 0, 1 and 4: cut top corners, a neighbour square on the active tab's side
    // unless it is tall.
    void CutBody(std::size_t i, bool fullActive) const {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const COLORREF dis = p_.colors.disabledBack;
        const bool on = tab.IsEnabled;
        const COLORREF is = on ? p_.colors.inactiveStart : dis, ie = on ? p_.colors.inactiveEnd : dis;
        // The gradient ends at column right - 1, so this rectangle leaves the tab's last column to
        // the outline: for a tab from 10 to 60 the fill stops at 58 and the edge is drawn at 59.
        const RECT narrow{t.left, t.top, t.right - 1, t.bottom};
        switch (KindOf(i)) {
        case Kind::Active:
            Gradient(fullActive ? t : narrow, on ? p_.colors.activeStart : dis, on ? p_.colors.activeEnd : dis, 2, true,
                     true);
            break;
        case Kind::Before:
            // The full width is filled because a tab that is not tall has no right edge of its own
            // here, and the narrower rectangle would leave a column of strip background against
            // the active tab.
            Gradient(t, is, ie, 2, true, tall_);
            break;
        case Kind::After:
            // With cutLeft false and cutRight true only the outer corner is cut, so the side
            // facing the active tab stays square.
            Gradient(narrow, is, ie, 2, tall_, true);
            break;
        case Kind::Other:
            Gradient(narrow, is, p_.colors.inactiveEnd, 2, true, true);
            break;
        }
    }

    // The body has to come first, since the lines are laid on its edges. A cut of 2 takes two
    // pixels off row T and one off row T + 1, which is why the upright edges begin at T + 2, where
    // the body has its full width.
    void Bevelled(std::size_t i) {
        const RECT& t = tabs_[i].TabRect;
        const int L = t.left, T = t.top, R = t.right, B = t.bottom;
        const COLORREF O = p_.colors.outer, TL = p_.colors.topLeft, BR = p_.colors.bottomRight;
        CutBody(i, false);
        switch (KindOf(i)) {
        // The active tab gets no bottom line, and its sides run on through row B, so it stays open
        // towards the page.
        case Kind::Active:
            Lines({{L, T + 2, L + 3, T - 1}, {L + 2, T, R - 2, T}}, TL);
            Lines({{R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B + 1}}, O);
            Lines({{R - 2, T + 2, R - 2, B + 1}}, BR);
            Lines({{L, T + 2, L, B + 1}}, TL);
            break;
        case Kind::Before:
            Lines({{L, T + 2, L + 3, T - 1}}, TL);
            if (tall_) {
                Lines({{L + 2, T, R - 2, T}}, TL);
                Lines({{R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B + 1}}, O);
                Lines({{R - 2, T + 2, R - 2, B + 1}}, BR);
            } else {
                // The top runs to the full width and no right edge follows; the active tab's left
                // edge closes this side.
                Lines({{L + 2, T, R, T}}, TL);
            }
            Lines({{L, B, R, B}, {L, T + 2, L, B + 1}}, TL);
            break;
        case Kind::After:
            // The mirror of the case before: a tab that is not tall starts its top line at L and
            // leaves out its left edge, as the active tab's right edge already stands there.
            if (tall_)
                Lines({{L, T + 2, L + 3, T - 1}, {L + 2, T, R - 2, T}, {L, T + 2, L, B + 1}}, TL);
            else
                Lines({{L, T, R - 2, T}}, TL);
            Lines({{R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B}}, O);
            Lines({{R - 2, T + 2, R - 2, B}}, BR);
            Lines({{L, B, R, B}}, TL);
            break;
        case Kind::Other:
            Lines({{L, T + 2, L + 3, T - 1}, {L + 2, T, R - 2, T}}, TL);
            Lines({{R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B}}, O);
            Lines({{R - 2, T + 2, R - 2, B}}, BR);
            Lines({{L, B, R, B}, {L, T + 2, L, B + 1}}, TL);
            break;
        }
        // Must precede Caption, which draws with whatever font and text colour the DC holds.
        CaptionLook(i);
        // Carries the bottom edge two pixels out to the left of the first tab, where no other tab
        // would draw it.
        if (i == 0) Lines({{L - 2, B, L, B}}, TL);
        Caption(i, RECT{L + 2, T + 2, R - 3, B});
    }

    // Serves themes 1 and 4, the values left to Paint's default branch once PaintPropertyPages has
    // turned away those out of range. The shape follows Bevelled, in a single colour and without
    // the inner right line.
    void Outlined(std::size_t i) {
        const RECT& t = tabs_[i].TabRect;
        const int L = t.left, T = t.top, R = t.right, B = t.bottom;
        const COLORREF O = p_.colors.outer;
        CutBody(i, true);
        switch (KindOf(i)) {
        case Kind::Active:
            Lines({{L, T + 2, L + 3, T - 1},
                   {L + 2, T, R - 2, T},
                   {R - 2, T + 1, R, T + 3},
                   {R - 1, T + 2, R - 1, B + 1},
                   {L, T + 2, L, B + 1}},
                  O);
            break;
        case Kind::Before:
            Lines({{L, T + 2, L + 3, T - 1}}, O);
            if (tall_)
                Lines({{L + 2, T, R - 2, T}, {R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B + 1}}, O);
            else
                Lines({{L + 2, T, R, T}}, O);
            // Ends one pixel further right than the bevelled bottom edge, reaching into the column
            // where the next tab may begin.
            Lines({{L, B, R + 1, B}, {L, T + 2, L, B + 1}}, O);
            break;
        case Kind::After:
            if (tall_)
                Lines({{L, T + 2, L + 3, T - 1}, {L + 2, T, R - 2, T}, {L, T + 2, L, B + 1}}, O);
            else
                Lines({{L, T, R - 2, T}}, O);
            Lines({{R - 2, T + 1, R, T + 3}, {R - 1, T + 2, R - 1, B}, {L, B, R + 1, B}}, O);
            break;
        case Kind::Other:
            Lines({{L, T + 2, L + 3, T - 1},
                   {L + 2, T, R - 2, T},
                   {R - 2, T + 1, R, T + 3},
                   {R - 1, T + 2, R - 1, B},
                   {L, B, R + 1, B},
                   {L, T + 2, L, B + 1}},
                  O);
            break;
        }
        CaptionLook(i);
        if (i == 0) Lines({{L - 2, B, L, B}}, O);
        Caption(i, RECT{L + 2, T + 4, R - 2, B});
    }

    void Flat(std::size_t i) {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const int L = t.left, T = t.top, R = t.right, B = t.bottom;
        const COLORREF O = p_.colors.outer, dis = p_.colors.disabledBack;
        const Kind kind = KindOf(i);
        const bool on = tab.IsEnabled;
        if (kind == Kind::Active) {
            Gradient(t, on ? p_.colors.activeStart : dis, on ? p_.colors.activeEnd : dis, -1, false, false);
            Lines({{L, T, R, T}}, O);
            // Stands in column R, just outside the body, whose last column is R - 1.
            Lines({{R, T, R, B + 2}}, p_.colors.bottomRight);
            Lines({{L, B + 1, R, B + 1}}, on ? p_.colors.activeEnd : dis); // opens the tab into the page
            // Comes after the opening line, which has just painted column L in row B + 1; in the
            // other order the left edge would stop a pixel short.
            Lines({{L, T, L, B + 2}}, O);
        } else {
            // The tab after the active one is drawn later, and filling its column L could wipe out
            // the active tab's right edge, so its body starts one column in.
            const RECT body{kind == Kind::After ? L + 1 : L, T, R, B};
            Gradient(body, on ? p_.colors.inactiveStart : dis, on ? p_.colors.inactiveEnd : dis, -1, false, false);
            // A short separator towards the next tab. The tab before the active one needs none,
            // because the active tab's left edge follows.
            if (kind != Kind::Before) Lines({{R - 1, T + 2, R - 1, B - 2}}, p_.colors.inactiveFore);
            Lines({{L, B + 1, R + 1, B + 1}}, O); // the page's top edge under the tab
        }
        CaptionLook(i);
        Caption(i, RECT{L + 2, T + 2, R - 1, B});
    }

    void Rounded(std::size_t i) {
        const TabRecord& tab = tabs_[i];
        const RECT& t = tab.TabRect;
        const bool active = KindOf(i) == Kind::Active;
        // The state gets the same colours as the pen and brush below. The fore colour holds only
        // until CaptionLook replaces it, while the fill colour stays.
        state_.foreColor = p_.colors.outer;
        state_.fillColor = !tab.IsEnabled ? p_.colors.disabledBack
                           : active       ? p_.colors.activeStart
                                          : p_.colors.inactiveStart;
        {
            // outlined and filled down to the control's bottom; the page is painted over it after
            platform::unique_hpen pen(CreatePen(PS_SOLID, 1, state_.foreColor));
            platform::unique_hbrush brush(CreateSolidBrush(state_.fillColor));
            // Declared after the pen and brush and so destroyed before them: GDI objects must be
            // out of the DC when they are deleted.
            platform::SelectedObject selectedPen(p_.dc, pen.get());
            platform::SelectedObject selectedBrush(p_.dc, brush.get());
            RoundRect(p_.dc, t.left, t.top, t.right, p_.SH - 1, p_.xRadius, p_.yRadius);
        }
        CaptionLook(i);

        // RoundRect leaves out its right coordinate, so the outline's right side is column right -
        // 1 and the contents are measured from there.
        RECT r0{t.left, t.top, t.right - 1, t.bottom};
        if (p_.metrics.useControlBox) OffsetRect(&r0, -2, 0);
        const long align = p_.pictureAlign;
        const bool before = align == 0 || align == 2, after = align == 1 || align == 3;
        int a = r0.left + 7, s = 0, y = 0;
        RECT measure = r0;
        if (tab.TabImage) {
            if (!before && !after) return; // neither caption nor picture
            s = p_.metrics.iconSize;
            // A picture more than one pixel taller than the tab shrinks to leave a margin: from 2
            // to 22 an icon size of 24 becomes 16 and starts at 4, while 21 still passes and
            // starts at 2.
            if (r0.top + s > r0.bottom + 1) s = r0.bottom - r0.top - 4;
            y = r0.top + static_cast<int>(std::lrint((r0.bottom - r0.top - s) / 2.0));
            if (before) {
                Picture(tab, r0.left + 4, y, s);
                // Four pixels before the picture and two after it.
                a = r0.left + s + 6;
                measure.left = a;
            } else {
                measure.right = r0.right - s - 2;
            }
        }
        const std::wstring& text = tab.CaptionText;
        const int length = static_cast<int>(text.size());
        // Only measures; the caption's place is worked out from the resulting width and height.
        DrawTextW(p_.dc, text.c_str(), length, &measure, kRoundedMeasureFlags | DT_CALCRECT);
        const int w = measure.right - measure.left, th = measure.bottom - measure.top;
        // Centres the text between the tab's top and bottom, halves going to the even number: from
        // 2 to 24 with a text height of 13 this is 6.5, so 6.
        const int top = static_cast<int>(std::lrint((t.bottom + measure.top - th) / 2.0));
        RECT caption{a, top, a + w + 2, top + th + 1};
        DrawTextW(p_.dc, text.c_str(), length, &caption, kRoundedCaptionFlags);
        // The picture follows the caption by seven pixels unless that would pass the tab's right
        // side. With a = 17, w = 40, s = 16 and a right side of 75, 64 is pulled back to 59.
        if (tab.TabImage && after) Picture(tab, std::min<int>(a + w + 7, r0.right - s), y, s);
        if (p_.focusRect && active) {
            // Undoes the shift made for close boxes, so the focus mark stays where it would be
            // without them.
            if (p_.metrics.useControlBox) OffsetRect(&caption, 2, 0);
            DrawFocusRect(p_.dc, &caption);
        }
    }

    const TabPaint& p_;
    SurfaceState& state_;
    const std::vector<TabRecord>& tabs_;
    int h_;
    bool tall_;
};

} // namespace

void PaintPropertyPages(const TabPaint& p, SurfaceState& state, const std::vector<TabRecord>& tabs) {
    // An unknown theme leaves both the DC and the state as they were.
    if (p.metrics.theme < 0 || p.metrics.theme > 4) return;
    platform::SavedDC saved(p.dc); // font, text colour and mix mode go back as they were
    // Keeps the text from painting a background box over the gradients.
    SetBkMode(p.dc, TRANSPARENT);
    RowPainter(p, state, tabs).Paint();
}

} // namespace tarvolin::controls::tabstrip
