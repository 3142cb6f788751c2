/*
 * Draws a tab's highlight band by XOR. XorMix switches the DC's mix mode, Shades works out from
 * MarkColors which value to mix in, and the two painters then lay a cut fill, edge rows and single
 * pixels. XOR gives the same result in any order, but a pixel hit twice takes both values, so
 * adding or dropping an overlap changes what shows. Erasing needs the same rectangle, shape and
 * colours as the drawing.
 */
#include "controls/tabstrip/paint/mark_painters.h"

#include <initializer_list>

#include "controls/common/drawing.h"
#include "controls/tabstrip/paint/tab_colors.h"
#include "controls/tabstrip/paint/tab_primitives.h"

namespace tarvolin::controls::tabstrip {

namespace {

// The surface mixes by XOR while a mark is drawn, and copies again after, on every path.
class XorMix {
public:
    explicit XorMix(HDC dc) : dc_(dc) { SetROP2(dc_, R2_XORPEN); }
    ~XorMix() { SetROP2(dc_, R2_COPYPEN); }
    XorMix(const XorMix&) = delete;
    XorMix& operator=(const XorMix&) = delete;

private:
    HDC dc_;
};

// The shades of one mark, each already the XOR partner of what lies under it.
class Shades {
public:
    // XOR with this value turns start into hc: channels F0 and 3C give CC, and F0 ^ CC is 3C.
    explicit Shades(const MarkColors& c) : c_(c), base_(c.start ^ c.hc) {}
    COLORREF Base() const { return base_; }
    // an edge shade, over the outer border
    COLORREF E(long n) const { return c_.outer ^ Offset(c_.hc, n); }
    // a band shade, over the band
    COLORREF D(long n) const { return Offset(base_, n) ^ base_; }
    // the white highlight, over the outer border
    COLORREF Wb() const {
        // An offset of 512 pushes any channel past 255, so the clamp yields white; weight 128 then
        // mixes about half of it with outer.
        return c_.outer ^ static_cast<COLORREF>(BlendColors(Offset(c_.hc, 512), static_cast<long>(c_.outer), 128));
    }
    // the soft corner, over the strip's background
    COLORREF Sb() const {
        return c_.stripBack ^
               static_cast<COLORREF>(BlendColors(Offset(c_.hc, -32), static_cast<long>(c_.stripBack), 50));
    }

private:
    static COLORREF Offset(COLORREF color, long n) { return static_cast<COLORREF>(OffsetColor(color, n)); }
    // Kept by reference, so the MarkColors must outlive this object.
    const MarkColors& c_;
    COLORREF base_;
};

void Pixels(HDC dc, std::initializer_list<POINT> points, COLORREF color) {
    for (const POINT& pt : points)
        APILine(dc, pt.x, pt.y, pt.x + 1, pt.y, static_cast<long>(color)); // a pen pixel takes the mix
}

void Row(HDC dc, int x1, int x2, int y, COLORREF color) {
    APILine(dc, x1, y, x2, y, static_cast<long>(color));
}

} // namespace

void DrawPropertyPagesMark(HDC dc, const RECT& r, MarkShape shape, const MarkColors& c) {
    XorMix mix(dc);
    const int L = r.left, T = r.top, R = r.right;
    const Shades s(c);
    const bool focus = shape == MarkShape::Focus;
    const bool left = shape != MarkShape::HoverRightOfActive;  // the left corner is shaded
    const bool right = shape != MarkShape::HoverLeftOfActive; // and the right one

    // A left cut of c skips c + 1 columns, hence L - 1: with both corners cut, the rows from T + 1
    // to T + 3 start at L + 2, L + 1 and L, and stop before R - 2, R - 1 and R.
    pFillCurvedSolid(dc, L - 1, T + 1, R, T + 3, s.Base(), 2, left, right);
    // The fill's last row already covers these two pixels, so a second Base() takes it back out of
    // them.
    if (focus) Pixels(dc, {{L, T + 3}, {R - 1, T + 3}}, s.Base());
    Row(dc, left ? L + 4 : L, right ? R - 4 : R, T, s.E(-21));
    // The band has already put Base() here and D() contains it too, so the two cancel and the
    // pixel ends up mixed with the offset value alone.
    if (left) Pixels(dc, {{L + 5, T + 1}, {L + 4, T + 1}, {L + 3, T + 2}}, s.D(-8));
    if (right) Pixels(dc, {{R - 6, T + 1}, {R - 5, T + 1}, {R - 4, T + 2}}, s.D(-8));
    Row(dc, L + 1, R - 1, T + 3, s.D(21));
    if (left) Pixels(dc, {{L + 3, T}}, s.E(-2));
    if (right) Pixels(dc, {{R - 4, T}}, s.E(-2));
    if (left) Pixels(dc, {{L + 1, T + 1}}, s.E(-21));
    if (right) Pixels(dc, {{R - 2, T + 1}}, s.E(-21));
    if (focus) Pixels(dc, {{L, T + 3}, {R - 1, T + 3}}, s.E(-21));
    if (left) Pixels(dc, {{L, T + 2}}, s.E(-32));
    if (right) Pixels(dc, {{R - 1, T + 2}}, s.E(-32));
    const COLORREF lowest = s.E(focus ? -34 : -37);
    if (left) Pixels(dc, {{L, T + 3}}, lowest);
    if (right) Pixels(dc, {{R - 1, T + 3}}, lowest);
    if (left) Pixels(dc, {{L + 2, T}}, s.Wb());
    if (right) Pixels(dc, {{R - 3, T}}, s.Wb());
    if (focus) {
        Pixels(dc, {{L + 1, T}, {L, T + 1}, {R - 2, T}, {R - 1, T + 1}}, s.Sb());
        return;
    }
    if (left) Pixels(dc, {{L + 3, T}, {L + 2, T + 1}}, s.Sb());
    if (right) Pixels(dc, {{R - 4, T}, {R - 3, T + 1}}, s.Sb());
}

void DrawTabbedDialogMark(HDC dc, const RECT& r, bool focusStyle, const MarkColors& c) {
    XorMix mix(dc);
    const int L = r.left, T = r.top, R = r.right;
    const Shades s(c);
    const int deepest = focusStyle ? T + 4 : T + 3;

    // Cut 3 starts the rows at L + 4, L + 3 and L + 2; the focus style adds a fourth from L + 1.
    pFillCurvedSolid(dc, L, T + 1, R, deepest, s.Base(), 3, true, true);
    Row(dc, L + 6, R - 5, T, s.E(-21));
    Pixels(dc, {{L + 6, T + 1}, {L + 5, T + 1}, {L + 4, T + 2}, {L + 3, T + 3}}, s.D(-8));
    Pixels(dc, {{R - 6, T + 1}, {R - 5, T + 1}, {R - 4, T + 2}, {R - 3, T + 3}}, s.D(-8));
    Row(dc, L, R, deepest, s.D(21));
    Pixels(dc, {{L + 5, T}, {R - 5, T}}, s.E(-2));
    Pixels(dc, {{L + 3, T + 1}, {L + 2, T + 2}, {R - 3, T + 1}, {R - 2, T + 2}}, s.E(-21));
    Pixels(dc, {{L + 1, T + 3}, {R - 1, T + 3}}, s.E(-32));
    Pixels(dc, {{L + 4, T}, {R - 4, T}}, s.Wb());
    Pixels(dc, {{L + 3, T}, {L + 2, T + 1}, {L + 1, T + 2}, {R - 3, T}, {R - 2, T + 1}, {R - 1, T + 2}}, s.Sb());
}

} // namespace tarvolin::controls::tabstrip
