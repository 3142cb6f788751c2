/*
 * Paints the computed faces of the button from its background colour, fixed colour tables and a
 * state number: 0 at rest, 1 with the mouse over it, 2 pressed. RedrawButton clears the surface,
 * picks one painter by ButtonStyle and afterwards draws the picture and the caption over the
 * result, so a painter has to lay down its whole face each time. Painters work from back to front,
 * since later drawing covers earlier: fills, then lines and frames over them. Focus, default,
 * activation and mouse flags come from state that the input handlers set; the painters here read
 * those flags and leave them unchanged.
 */
#include <array>
#include <cmath>

#include "controls/button/button_core.h"
#include "controls/button/button_styles.h"
#include "controls/common/color_math.h"
#include "controls/common/drawing.h"

// The computed looks: ButtonStyle 2, 3, 4, 6, 7, 8, 9, 10, 13 and 15.

namespace tarvolin::controls {

namespace {

constexpr auto kDown = GradientDirection::TopToBottom;
constexpr auto kAcross = GradientDirection::LeftToRight;

// H / 2, H / 1.7 and the like, in real arithmetic, rounded half to even (25 / 2 gives 12).
int Part(double value) {
    // lrint follows the current floating-point rounding mode, which is to nearest even unless the
    // program changes it. 27 / 2 = 13.5 therefore gives 14 where an integer division gives 13, and
    // replacing one by the other would move gradient boundaries by a row at some heights.
    return static_cast<int>(std::lrint(value));
}

// DrawFocusRect combines the rectangle with the surface by XOR, so a second call with the same
// bounds would wipe the mark out. It belongs after the fills and at most once in a redraw.
void FocusRect(HDC dc, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    DrawFocusRect(dc, &rect);
}

// A line whose coordinates count from the left or top, or (negative) back from W or H.
struct EdgeLine {
    // 0 is the left or top edge and -1 the last column or row; W and H themselves cannot be
    // written in this form.
    int x1, y1, x2, y2;
};

// With a width of 100, -2 becomes 98 and 2 stays 2.
int Resolve(int v, int size) {
    return v < 0 ? size + v : v;
}

// Sharing N between both arrays makes the compiler reject a colour table whose length differs from
// the line table. Lines are drawn in table order, so where two meet at a corner the later one
// shows.
template <size_t N>
void DrawLines(HDC dc, int W, int H, const std::array<EdgeLine, N>& lines, const std::array<long, N>& colours) {
    for (size_t i = 0; i < N; ++i) {
        const EdgeLine& l = lines[i];
        APILine(dc, Resolve(l.x1, W), Resolve(l.y1, H), Resolve(l.x2, W), Resolve(l.y2, H), colours[i]);
    }
}

// ButtonStyle 2: the inner lines of the hot look and of the focused or default one share their places.
constexpr std::array<EdgeLine, 8> kRoundedInnerLines{{
    {1, 2, -2, 2},
    {1, 1, -2, 1},
    {1, 1, 1, -2},
    {-2, 2, -2, -2},
    {2, 2, 2, -3},
    {-3, 3, -3, -3},
    {2, -3, -2, -3},
    {2, -2, -2, -2},
}};
// Colours pair with kRoundedInnerLines by position, so the two tables must be reordered together:
// the third and fourth colours, here equal, go to columns 1 and W - 2. Values are in COLORREF
// order, blue in the high byte and red in the low one: 0x0097E5 is red E5, green 97 and no blue,
// an orange.
constexpr std::array<long, 8> kRoundedHotLines{0x89D8FD, 0xCFF0FF, 0x49BDF9, 0x49BDF9,
                                               0x7AD2FC, 0x7AD2FC, 0x30B3F8, 0x0097E5};
constexpr std::array<long, 8> kRoundedFocusLines{0xF6D4BC, 0xFFE7CE, 0xE6AF8E, 0xE6AF8E,
                                                 0xF4D1B8, 0xF4D1B8, 0xE4AD89, 0xEE8269};
constexpr long kRoundedFrame = 0x743C00;

// ButtonStyle 3.
struct SilverColours {
    long checkedFace = 0xFEFEFE, checkedFrame = 0xAF987A, checkedCorner = 0xC1B3A0;
    // The first colour is for column W - 2, the others for rows H - 2, H - 3 and H - 4, in that
    // order.
    std::array<long, 4> checkedHotLines{0xEDF0F2, 0xD8DEE4, 0xE8ECEF, 0xF8F9FA};
    long hotTop = 0xFDFEFE, hotMiddle = 0xEEF4F4, hotBottom = 0xEAF1F1;
    // Two columns from the right edge inwards, W - 2 and W - 3, then three rows downwards, H - 4
    // to H - 2.
    std::array<long, 5> hotLines{0xE0E7EA, 0xEAF0F0, 0xE5EDEE, 0xD6E1E4, 0xC6D2D7};
    long hotFrame = 0xC3CECE, hotCorner = 0xC9D4D4;
    long pressedFace = 0xDDE4E5;
    // Rows 1 and 2 below the top edge, then rows H - 3 and H - 2 above the bottom one.
    std::array<long, 4> pressedLines{0xD1DADC, 0xDAE1E3, 0xDEE5E6, 0xE5EAEB};
    long pressedFrame = 0x929D9D, pressedCorner = 0xABB4B5;
    long pressedText = 0xFFFFFF;
};
constexpr SilverColours kSilver{};

// ButtonStyle 4.
struct SoftBlueColours {
    long frame = 0x707070, innerFrame = 0xFFFFFF;
    long hotTop = 0xFFF7E4, hotTopEnd = 0xFFF3DA, hotBottom = 0xFFE9C1, hotBottomEnd = 0xFDE1AE;
    // The strips are five-column ramps at the left and right ends of the face. The right one uses
    // the same colours in reverse, so the two sides mirror each other.
    long hotStripTop = 0xFFEECD, hotStripBottom = 0xFAD68F, hotStripBottomInner = 0xFDE1AC;
    long hotFrame = 0xA77532;
    long pressedTop = 0xF6E4C2, pressedBottom = 0xF0D29A, pressedFrame = 0x5C411D;
    std::array<long, 3> pressedTopLines{0xB39C71, 0xD6C6A9, 0xECD9B9};
    long pressedLeftTop = 0xCFB073, pressedLeftBottom = 0xC5912B;
    long pressedStripTop = 0xE6C891, pressedStripBottom = 0xDCAB4E;
    long defaultFrame = 0xA77532, defaultInnerFrame = 0xFBD848;
    long corner = 0xBE965F;
};
constexpr SoftBlueColours kSoftBlue{};

// ButtonStyle 7: the upper and lower gradients of each look.
struct TwoRamps {
    // The order matters, as the painter fills these by position. Where topEnd and bottom differ,
    // as 0x6FC0FF and 0x3FABFF do in kGoldChecked, the face shows a sharp step instead of one
    // smooth ramp.
    long top, topEnd, bottom, bottomEnd;
};
constexpr TwoRamps kGoldChecked{0xA9D9FF, 0x6FC0FF, 0x3FABFF, 0x75E1FF};
constexpr TwoRamps kGoldHot{0xE1FFFF, 0xACEAFF, 0x67D7FF, 0x99E4FF};
constexpr TwoRamps kGoldPressed{0x58C1FF, 0x51AFFF, 0x468FFF, 0x5FD3FF};

// ButtonStyle 8.
struct HoverGradientColours {
    // The two ramps run opposite ways: the hot face darkens downwards, the pressed one gets
    // lighter downwards.
    long hot = 0xFDF9F1, hotEnd = 0xF8ECD0, pressed = 0xF1DEB0, pressedEnd = 0xF9F1DB;
    long frame = 0xCA9E61, innerFrame = 0xFFFFFF;
};
constexpr HoverGradientColours kHoverGradient{};

// ButtonStyle 9.
struct ToolbarColours {
    long checkedFace = 0xE8E6E1;
    long hotFace = 0xEED2C1, hotFrame = 0xC56A31;
    long pressedFace = 0xE2B598, pressedFrame = 0x6F4B4B;
};
constexpr ToolbarColours kToolbar{};

// ButtonStyle 13.
constexpr long kNavyFrame = 0x800000;
constexpr long kNavyHot = 0xCCF4FF, kNavyHotEnd = 0x91D0FF;
constexpr long kNavyPressed = 0x4E91FE, kNavyPressedEnd = 0x8ED3FF;
constexpr long kNavyChecked = 0x8CD5FF, kNavyCheckedEnd = 0x55ADFF;

// ButtonStyle 15.
constexpr long kSideGradientFrame = 0x7D807E;

} // namespace

// It has to run before anything else is drawn, because it resets the surface.
void ButtonCore::ShowContainerColour() {
    // What the painter leaves untouched shows what the button stands on, whatever the container drew
    // there (a gradient too); its colour, which may be a system colour, where it drew nothing.
    site_.ClearToContainer(OleColorToRgb(site_.AmbientBackColor()));
}

// Losing the window's activation hides the mark even on a default button, since m_bParentActive is
// required in both cases. Painters with a different rule, such as the soft blue one that leaves
// out the default button, test the flags themselves instead.
bool ButtonCore::FocusWanted() const {
    return in_.m_bParentActive && props_.ShowFocusRect && (in_.m_bHasFocus || in_.m_bIsDefault);
}

// The disabled look is complete in itself and returns early, without frame colour or focus mark.
// The other states paint their face first, then share the focus mark, the frame and the corner
// pixels at the end.
void ButtonCore::DrawStyleRoundedFrame(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);

    if (!props_.Enabled) {
        ApplyButtonRegion();
        FillRectColor(dc, ShiftColor(f, 0.03f), m_ButtonRect);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.1f));
        SetCornerPixels(dc, W, H, ShiftColor(f, 0.2f));
        return;
    }
    // Two layers: a ramp over the full height, then a brighter one over rows 0 to 4. The second
    // must come last, or the first would cover it.
    auto face = [&] {
        FillGradient(dc, 0, 0, W, H, ShiftColor(f, 0.07f), f, kDown);
        FillGradient(dc, 0, 0, W, 5, ShiftColor(f, 0.2f), ShiftColor(f, 0.08f), kDown);
    };
    switch (state) {
    // The window region is requested only by the disabled and resting looks; hover and press keep
    // the shape already set.
    case 0:
        ApplyButtonRegion();
        face();
        APILine(dc, 1, H - 2, W - 2, H - 2, ShiftColor(f, -0.09f));
        APILine(dc, 1, H - 3, W - 2, H - 3, ShiftColor(f, -0.05f));
        APILine(dc, 1, H - 4, W - 2, H - 4, ShiftColor(f, -0.01f));
        APILine(dc, W - 2, 2, W - 2, H - 2, ShiftColor(f, -0.08f));
        APILine(dc, 1, 1, 1, H - 2, BlendColorsHalf(kWhite, f));
        break;
    case 1:
        face();
        DrawLines(dc, W, H, kRoundedInnerLines, kRoundedHotLines);
        break;
    case 2:
        FillRectColor(dc, ShiftColor(f, -0.05f), m_ButtonRect);
        APILine(dc, 1, 1, W - 2, 1, ShiftColor(f, -0.16f));
        APILine(dc, 1, 2, W - 2, 2, ShiftColor(f, -0.1f));
        APILine(dc, 1, H - 2, W - 2, H - 2, ShiftColor(f, 0.07f));
        APILine(dc, 1, 1, 1, H - 2, ShiftColor(f, -0.16f));
        APILine(dc, 2, 2, 2, H - 2, ShiftColor(f, -0.1f));
        APILine(dc, W - 2, 2, W - 2, H - 2, ShiftColor(f, 0.04f));
        break;
    default:
        break;
    }
    // The hot look already has its own colours on these same lines, and the pressed look has its
    // own shading, so the focus lines are left to the resting state. They do not depend on
    // ShowFocusRect, which governs only the dotted rectangle below.
    if (in_.m_bParentActive && (in_.m_bHasFocus || in_.m_bIsDefault) && state != 1 && state != 2)
        DrawLines(dc, W, H, kRoundedInnerLines, kRoundedFocusLines);
    if (FocusWanted()) FocusRect(dc, 2, 2, W - 2, H - 2);
    DrawFrame(dc, 0, 0, W, H, kRoundedFrame);
    SetCornerPixels(dc, W, H, ShiftColor(kRoundedFrame, 0.3f));
}

// There is no disabled branch: a disabled button gets the same face, and only the caption and
// picture step greys what lies on it.
void ButtonCore::DrawStyleSilver(int state) {
    MeasureSurface();
    ShowContainerColour();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const bool checked = props_.CheckBoxMode && props_.Value;
    const SilverColours& c = kSilver;

    // A checked button held down leaves the checked look and goes through the pressed case below,
    // which also turns the caption white. The change is to the local state only; in_.ButtonState
    // stays as it was.
    if (checked && in_.m_bMouseDown) state = 2;
    if (checked && state != 2) {
        FillRectColor(dc, c.checkedFace, RECT{0, 0, W, H});
        // This overwrites the ForeColor property itself. DrawCaptionAndPicture reads it later in
        // the same redraw, so the painter has to run before the caption. The system colour is
        // resolved again at each paint.
        props_.ForeColor = OleColorToRgb(kSystemButtonText);
        DrawFrame(dc, 0, 0, W, H, c.checkedFrame);
        SetCornerPixels(dc, W, H, ShiftColor(c.checkedCorner, -0.2f));
        if (state == 1) {
            APILine(dc, W - 2, 2, W - 2, H - 2, c.checkedHotLines[0]);
            APILine(dc, 2, H - 2, W - 2, H - 2, c.checkedHotLines[1]);
            APILine(dc, 1, H - 3, W - 1, H - 3, c.checkedHotLines[2]);
            APILine(dc, 1, H - 4, W - 1, H - 4, c.checkedHotLines[3]);
        }
        return;
    }
    const int half = Part(H / 2.0);
    switch (state) {
    case 0:
        ApplyButtonRegion();
        FillRectColor(dc, f, m_ButtonRect);
        break;
    case 1:
        // Both halves are the same rounded height, so they may miss the last row: at H = 25, half
        // is 12 and the ramps end at row 23. The frame drawn afterwards covers row 24.
        FillGradient(dc, 0, 0, W, half, c.hotTop, c.hotMiddle, kDown);
        FillGradient(dc, 0, half, W, half, c.hotMiddle, c.hotBottom, kDown);
        APILine(dc, W - 2, 2, W - 2, H - 2, c.hotLines[0]);
        APILine(dc, W - 3, 2, W - 3, H - 2, c.hotLines[1]);
        APILine(dc, 0, H - 4, W, H - 4, c.hotLines[2]);
        APILine(dc, 0, H - 3, W, H - 3, c.hotLines[3]);
        APILine(dc, 0, H - 2, W, H - 2, c.hotLines[4]);
        DrawFrame(dc, 0, 0, W, H, c.hotFrame);
        SetCornerPixels(dc, W, H, ShiftColor(c.hotCorner, -0.05f));
        break;
    case 2:
        FillRectColor(dc, c.pressedFace, m_ButtonRect);
        APILine(dc, 1, 1, W - 2, 1, ShiftColor(c.pressedLines[0], -0.02f));
        APILine(dc, 1, 2, W - 2, 2, ShiftColor(c.pressedLines[1], -0.02f));
        APILine(dc, 1, H - 3, W - 2, H - 3, ShiftColor(c.pressedLines[2], 0.02f));
        APILine(dc, 1, H - 2, W - 2, H - 2, ShiftColor(c.pressedLines[3], 0.02f));
        DrawFrame(dc, 0, 0, W, H, c.pressedFrame);
        SetCornerPixels(dc, W, H, ShiftColor(c.pressedCorner, -0.2f));
        break;
    default:
        break;
    }
    // The caption follows the state: white on the pressed face.
    props_.ForeColor = state == 2 ? c.pressedText : OleColorToRgb(kSystemButtonText);
}

void ButtonCore::DrawStyleSoftBlue(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const long g = ShiftColor(f, 0.05f);
    // At H = 30 these are half 15, upper 13 and lower 14, with halfLess1 14. Upper strips start at
    // row 3 and end at row 15, lower ones start at row 15 and end at row 28, which leaves row 29
    // to the frame. Each is rounded on its own from the real value, so one cannot be derived from
    // another: at H = 25 lower is 12, the same as half.
    const int half = Part(H / 2.0), upper = Part(H / 2.0 - 2), lower = Part(H - H / 2.0 - 1);
    const int halfLess1 = Part(H / 2.0 - 1);
    const SoftBlueColours& c = kSoftBlue;

    if (!props_.Enabled) {
        ApplyButtonRegion();
        FillRectColor(dc, ShiftColor(f, 0.03f), RECT{0, 0, W, H});
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.25f));
        DrawFrame(dc, 1, 1, W - 2, H - 2, ShiftColor(f, 0.25f));
        SetCornerPixels(dc, W, H, ShiftColor(f, -0.03f));
        return;
    }
    switch (state) {
    case 0:
        ApplyButtonRegion();
        FillGradient(dc, 1, 1, W - 1, H, g, f, kDown);
        // The height counts from half, so the ramp runs past the bottom: at H = 30 it spans rows
        // 15 to 42 and only about its first half is seen. Changing the height would change the
        // visible shades, not just the extent.
        FillGradient(dc, 1, half, W - 2, H - 2, ShiftColor(f, -0.02f), ShiftColor(f, -0.15f), kDown);
        DrawFrame(dc, 0, 0, W, H, c.frame);
        DrawFrame(dc, 1, 1, W - 2, H - 2, c.innerFrame);
        break;
    case 1: {
        const long stripInner = ShiftColor(c.hotStripBottomInner, 0.01f);
        FillGradient(dc, 1, 1, W - 2, half, c.hotTop, c.hotTopEnd, kDown);
        FillGradient(dc, 1, half, W - 2, H - 2, c.hotBottom, c.hotBottomEnd, kDown);
        // The strips go over the two ramps, and each lower strip after its upper one, because the
        // two can share a row where they meet. At W = 100 the left strips take columns 1 to 5 and
        // the right ones columns 94 to 98, inside the outer frame.
        FillGradient(dc, 1, 3, 5, upper, c.hotStripTop, c.hotTop, kAcross);
        FillGradient(dc, 1, half, 5, lower, c.hotStripBottom, stripInner, kAcross);
        FillGradient(dc, W - 6, 3, 5, upper, c.hotTop, c.hotStripTop, kAcross);
        FillGradient(dc, W - 6, half, 5, lower, stripInner, c.hotStripBottom, kAcross);
        DrawFrame(dc, 0, 0, W, H, c.hotFrame);
        DrawFrame(dc, 1, 1, W - 2, H - 2, c.innerFrame);
        break;
    }
    case 2: {
        const long stripTopOuter = ShiftColor(c.pressedStripTop, 0.02f);
        const long stripTopInner = ShiftColor(c.pressedTop, -0.01f);
        const long stripBottomOuter = ShiftColor(c.pressedStripBottom, 0.02f);
        const long stripBottomInner = ShiftColor(c.pressedBottom, -0.01f);
        // Equal end colours make a plain fill. The first covers the whole face and the second then
        // replaces everything from row half down.
        FillGradient(dc, 1, 1, W - 1, H, c.pressedTop, c.pressedTop, kDown);
        FillGradient(dc, 1, half, W - 2, H - 2, c.pressedBottom, c.pressedBottom, kDown);
        DrawFrame(dc, 0, 0, W, H, c.pressedFrame);
        APILine(dc, 1, 1, W - 1, 1, c.pressedTopLines[0]);
        APILine(dc, 1, 2, W - 1, 2, c.pressedTopLines[1]);
        APILine(dc, 1, 3, W - 1, 3, c.pressedTopLines[2]);
        APILine(dc, 1, 1, 1, halfLess1, c.pressedLeftTop);
        APILine(dc, 1, half, 1, lower, c.pressedLeftBottom);
        FillGradient(dc, 1, 3, 5, upper, stripTopOuter, stripTopInner, kAcross);
        FillGradient(dc, 1, half, 5, lower, stripBottomOuter, stripBottomInner, kAcross);
        FillGradient(dc, W - 6, 3, 5, upper, stripTopInner, stripTopOuter, kAcross);
        FillGradient(dc, W - 6, half, 5, lower, stripBottomInner, stripBottomOuter, kAcross);
        break;
    }
    default:
        break;
    }
    if (in_.m_bParentActive) {
        // These frames replace the two drawn for the resting state, pixel for pixel. Hot and
        // pressed faces keep their own frames even with the focus.
        if ((in_.m_bHasFocus || in_.m_bIsDefault) && state == 0) {
            DrawFrame(dc, 0, 0, W, H, c.defaultFrame);
            DrawFrame(dc, 1, 1, W - 2, H - 2, c.defaultInnerFrame);
        }
        // the default button alone shows its frames but no focus rectangle
        if (props_.ShowFocusRect && in_.m_bHasFocus) FocusRect(dc, 2, 2, W - 2, H - 2);
    }
    SetCornerPixels(dc, W, H, c.corner);
}

void ButtonCore::DrawStyleGlass(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const int half = Part(H / 2.0);

    // A disabled button is drawn as at rest, so neither hover nor press shows on it.
    if (!props_.Enabled) state = 0;
    switch (state) {
    case 0:
        ApplyButtonRegion();
        m_ButtonRect = RECT{0, 0, W, H};
        [[fallthrough]];
    case 1:
        FillGradient(dc, 0, 0, W, half, kWhite, f, kDown);
        // The solid lower part is H high from row half and so always reaches the bottom; what lies
        // beyond the surface is not seen.
        FillGradient(dc, 0, half, W, H, f, f, kDown);
        DrawFrame(dc, 1, 1, W - 2, H, kWhite); // its bottom side falls outside
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.2f));
        // The bottom row is darkened after the frame, starting two pixels in, so that the corners
        // keep the frame's shade.
        APILine(dc, 2, H - 1, W - 2, H - 1, ShiftColor(f, -0.25f));
        break;
    case 2: {
        const long darker = ShiftColor(f, -0.1f);
        FillGradient(dc, 0, 0, W, half, kWhite, darker, kDown);
        FillGradient(dc, 0, half, W, H, darker, ShiftColor(f, -0.05f), kDown);
        DrawFrame(dc, 1, 1, W - 2, H, kWhite);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.23f));
        APILine(dc, 2, H - 1, W - 2, H - 1, ShiftColor(f, -0.4f));
        break;
    }
    default:
        break;
    }
    SetCornerPixels(dc, W, H, ShiftColor(f, 0.05f));
    // around the caption of the last unpressed layout; empty before the first one
    if (FocusWanted()) DrawFocusRect(dc, &m_CaptionRect);
}

void ButtonCore::DrawStyleGoldHover(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    // Upper and lower heights add up to H: 27 gives 10 and 17, 25 gives 9 and 16. The ramps
    // therefore meet without a gap or an overlap.
    const int t = Part(H / 2.7), u = Part(H - H / 2.7);
    const long frame = ShiftColor(f, -0.34f);
    auto ramps = [&](const TwoRamps& r) {
        FillGradient(dc, 0, 0, W, t, r.top, r.topEnd, kDown);
        FillGradient(dc, 0, t, W, u, r.bottom, r.bottomEnd, kDown);
        DrawFrame(dc, 0, 0, W, H, frame);
    };

    if (props_.CheckBoxMode && props_.Value) {
        ramps(kGoldChecked);
        // The pressed ramps cover the checked ones completely. A checked button follows the mouse
        // position here, not the state passed in.
        if (m_Tracking.m_bMouseInside) ramps(kGoldPressed);
        return;
    }
    switch (state) {
    case 0:
        FillRectColor(dc, f, m_ButtonRect);
        ramps({BlendColorsHalf(ShiftColor(f, 0.09f), kWhite), BlendColorsHalf(ShiftColor(f, 0.07f), f), f,
               ShiftColor(f, 0.03f)});
        break;
    case 1:
        ramps(kGoldHot);
        break;
    case 2:
        ramps(kGoldPressed);
        break;
    default:
        break;
    }
}

void ButtonCore::DrawStyleHoverGradient(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const HoverGradientColours& c = kHoverGradient;

    if (!props_.Enabled) {
        FillRectColor(dc, f, m_ButtonRect);
        SetCornerPixels(dc, W, H, f);
        return;
    }
    // Only hover and press reach the shared frame below the switch; the resting look is a flat
    // face without a border, and returns.
    switch (state) {
    case 0:
        ApplyButtonRegion();
        FillRectColor(dc, f, RECT{0, 0, W, H});
        return;
    case 1:
        FillGradient(dc, 1, 1, W - 2, H - 2, c.hot, c.hotEnd, kDown);
        // From this row down the ramp is replaced by its own end colour, so the darkening stops
        // early: at H = 34 the solid part starts at row 20.
        FillGradient(dc, 1, Part(H / 1.7), W - 2, H - 2, c.hotEnd, c.hotEnd, kDown);
        break;
    case 2:
        FillGradient(dc, 1, 1, W - 2, H - 2, c.pressed, c.pressedEnd, kDown);
        break;
    default:
        return;
    }
    DrawFrame(dc, 0, 0, W, H, c.frame);
    DrawFrame(dc, 1, 1, W - 2, H - 2, c.innerFrame);
    SetCornerPixels(dc, W, H, ShiftColor(c.frame, 0.3f));
}

void ButtonCore::DrawStyleToolbar(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const ToolbarColours& c = kToolbar;

    if (props_.CheckBoxMode && props_.Value) {
        FillRectColor(dc, c.checkedFace, m_ButtonRect);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(c.pressedFrame, 0.05f));
        // Only hover changes a checked button: it repaints the face and the frame over those just
        // drawn. State 2 looks the same as state 0 here.
        if (state == 1) {
            FillRectColor(dc, c.pressedFace, m_ButtonRect);
            DrawFrame(dc, 0, 0, W, H, c.hotFrame);
        }
        return;
    }
    switch (state) {
    case 0:
        FillGradient(dc, 0, 0, W, H, BlendColorsHalf(ShiftColor(f, 0.26f), kWhite), f, kDown);
        break;
    case 1:
        FillRectColor(dc, c.hotFace, m_ButtonRect);
        DrawFrame(dc, 0, 0, W, H, c.hotFrame);
        break;
    case 2:
        FillRectColor(dc, c.pressedFace, m_ButtonRect);
        DrawFrame(dc, 0, 0, W, H, c.pressedFrame);
        break;
    default:
        break;
    }
}

void ButtonCore::DrawStyleBanded(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long f = OleColorToRgb(props_.BackColor);
    const long lightF = BlendColorsHalf(f, kWhite);

    // Row 5 keeps the fill between the top band and the body.
    switch (state) {
    case 0:
        ApplyButtonRegion();
        FillRectColor(dc, f, RECT{0, 0, W, H});
        FillGradient(dc, 0, 0, W, 5, ShiftColor(lightF, 0.1f), f, kDown);
        // The ramp starts at row 6 but is H - 1 high, so it ends outside: at H = 25 it spans rows
        // 6 to 29, and the last five are cut off before the light end is reached.
        FillGradient(dc, 0, 6, W, H - 1, ShiftColor(f, -0.05f), BlendColorsHalf(kWhite, ShiftColor(f, 0.1f)), kDown);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.33f));
        break;
    case 1: {
        // The hot look lightens the fill as well as the top band's end colour, so row 5 blends
        // with the band above it. The pressed look darkens only the fill, and row 5 shows as a
        // slightly darker line.
        const long lighter = ShiftColor(f, 0.05f);
        FillRectColor(dc, lighter, RECT{0, 0, W, H});
        FillGradient(dc, 0, 0, W, 5, ShiftColor(BlendColorsHalf(lighter, kWhite), 0.15f), lighter, kDown);
        FillGradient(dc, 0, 6, W, H - 1, f, BlendColorsHalf(kWhite, ShiftColor(f, 0.15f)), kDown);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.28f));
        break;
    }
    case 2:
        FillRectColor(dc, ShiftColor(f, -0.03f), RECT{0, 0, W, H});
        FillGradient(dc, 0, 0, W, 5, ShiftColor(lightF, 0.1f), f, kDown);
        FillGradient(dc, 0, 6, W, H - 1, ShiftColor(f, -0.08f), BlendColorsHalf(kWhite, ShiftColor(f, 0.07f)), kDown);
        DrawFrame(dc, 0, 0, W, H, ShiftColor(f, -0.36f));
        break;
    default:
        break;
    }
    SetCornerPixels(dc, W, H, ShiftColor(f, -0.5f));
}

void ButtonCore::DrawStyleNavyFrame(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long face = OleColorToRgb(props_.BackColor);

    if (props_.CheckBoxMode && props_.Value) {
        // As in the gold look, mouse position decides here and the state argument plays no part.
        if (m_Tracking.m_bMouseInside)
            FillGradient(dc, 0, 0, W, H, kNavyPressed, kNavyPressedEnd, kDown);
        else
            FillGradient(dc, 0, 0, W, H, kNavyChecked, kNavyCheckedEnd, kDown);
        DrawFrame(dc, 0, 0, W, H, kNavyFrame);
        return;
    }
    switch (state) {
    case 0: {
        ApplyButtonRegion();
        // the lower ramp always reaches the last row, even where its own last row lies outside
        const int h1 = Part(H / 2.0), h2 = Part(H / 2.0 + 1);
        FillGradient(dc, 0, 0, W, h1, ShiftColor(face, 0.05f), face, kDown);
        FillGradient(dc, 0, h1, W, h2, ShiftColor(face, -0.01f), ShiftColor(face, -0.13f), kDown);
        return; // no frame
    }
    case 1:
        FillGradient(dc, 0, 0, W, H, kNavyHot, kNavyHotEnd, kDown);
        break;
    case 2:
        FillGradient(dc, 0, 0, W, H, kNavyPressed, kNavyPressedEnd, kDown);
        break;
    default:
        break;
    }
    DrawFrame(dc, 0, 0, W, H, kNavyFrame);
}

void ButtonCore::DrawStyleSideGradient(int state) {
    MeasureSurface();
    HDC dc = site_.SurfaceDC();
    const int W = m_Width, H = m_Height;
    const long face = OleColorToRgb(props_.BackColor);

    // Checked is drawn exactly as pressed, whatever the mouse does. Only the local copy changes,
    // so in_.ButtonState still tells the real state.
    if (props_.CheckBoxMode && props_.Value) state = 2;
    switch (state) {
    case 0:
        ApplyButtonRegion();
        [[fallthrough]];
    case 1:
        FillGradient(dc, 0, 0, W, H, face, ShiftColor(face, 0.08f), kAcross);
        break;
    case 2:
        FillGradient(dc, 0, 0, W, H, ShiftColor(face, -0.05f), ShiftColor(face, 0.03f), kAcross);
        break;
    default:
        break;
    }
    DrawFrame(dc, 0, 0, W, H, kSideGradientFrame);
    // Unlike FocusWanted, this also asks for UserMode, so the mark stays away when the site
    // reports that it is not in user mode.
    if ((in_.m_bHasFocus || in_.m_bIsDefault) && site_.UserMode() && props_.ShowFocusRect && in_.m_bParentActive)
        FocusRect(dc, 3, 3, W - 3, H - 3);
}

} // namespace tarvolin::controls
