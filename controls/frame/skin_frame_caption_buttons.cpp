/*
 * Paints the title bar's Close, Maximize/Restore and Minimize buttons, finds the one under a point
 * and minimises the host. PaintCaptionBtns turns a hovered index into one DrawCaptionBtns call per
 * visible button, and -1 into a reset of the hover state. Positions and visibility come from
 * m_CaptionBtns, which BorderStyleSetup and CaptionBtnSetup must have set up first. Style, colours
 * and window state are read afresh at each call, so a change to them shows only after a repaint.
 */
#include "controls/frame/frame_drawing.h"
#include "controls/frame/skin_frame.h"
#include "forms/form.h"

namespace tarvolin::controls {

using frame::APILineEx;
using frame::ApiRectangle;
using frame::BlendColors;
using frame::kVerticalCylinder;
using frame::kVerticalLinear;

namespace {

// End points as pixel offsets from a button's top left corner, so one table serves a button
// wherever it stands.
struct Stroke {
    long x1, y1, x2, y2;
};

// Three neighbouring strokes for each diagonal give the cross its thickness.
constexpr Stroke kCross[] = {{6, 5, 14, 13}, {5, 5, 14, 14}, {5, 6, 13, 14},
                             {5, 12, 13, 4}, {5, 13, 14, 4}, {6, 13, 14, 5}};
constexpr Stroke kMinimizeBar[] = {{5, 11, 14, 11}, {5, 12, 14, 12}, {5, 13, 14, 13}};
constexpr Stroke kRestoreLines[] = {{7, 5, 7, 8},    {7, 5, 16, 5},    {7, 4, 16, 4},
                                    {15, 4, 15, 11}, {15, 11, 11, 11}, {3, 9, 11, 9}};

template <std::size_t N> void Strokes(HDC dc, long x, long y, const Stroke (&strokes)[N], long colour) {
    for (const Stroke& s : strokes)
        APILineEx(dc, x + s.x1, y + s.y1, x + s.x2, y + s.y2, colour);
}

// The outline of (w + 1) x (h + 1) pixels at (x, y) without its corner pixels.
void CornerlessFrame(HDC dc, long x, long y, long w, long h, long colour) {
    // The sides rely on a line stopping short of its end point: with w = 18 the top covers x + 1
    // to x + 17, which leaves the corners x and x + 18 bare.
    APILineEx(dc, x + 1, y, x + w, y, colour);
    APILineEx(dc, x, y + 1, x, y + h, colour);
    APILineEx(dc, x + 1, y + h, x + w, y + h, colour);
    APILineEx(dc, x + w, y + 1, x + w, y + h, colour);
}

} // namespace

// One button (or every visible one for -1) in the look `state`: 0 normal, 1 hover, 2 pressed.
void SkinFrame::DrawCaptionBtns(long state, long glyphColour, std::int16_t index) {
    reporter_.Reporting(L"DrawCaptionBtns", [&] {
        HDC dc = SurfaceDC();
        // For -1 this is the leftmost visible button: its strip of bar is the one repainted below,
        // and its Top serves every symbol, while each symbol takes its own button's Left.
        const CaptionButton& geometry =
            m_CaptionBtns.at(static_cast<std::size_t>(index == -1 ? m_LastVisibleBtn : index));
        long X = geometry.Left, T = geometry.Top;
        const long W = geometry.Width, Ht = geometry.Height;
        const long D = m_DarkColor, L = m_LightColor, S = BlendColors(D, 0x000000, 128), H = m_TitleBarHeight;
        const long F = (m_Style == 2 || m_Style == 5) ? 0x000000 : S;
        long glyph = glyphColour;

        // Hover skips this because its face covers the old one; going back to normal needs it to
        // wipe that face. The strip is wider than the button, 22 pixels from X - 1 for a width of
        // 18, so that it also covers the outline of a pressed face, which sits one pixel further
        // right.
        if (state == 0 || state == 2) { // the bar again under the button
            switch (m_Style) {
            case 0:
                frame::DrawGradientInRectangle(dc, D, L, {X - 1, -1, W + 4, H + 1}, kVerticalCylinder, false, 0, 5.01);
                break;
            case 1:
                frame::DrawGradientInRectangle(dc, D, L, {X - 1, 7, W + 4, H - 7}, kVerticalCylinder, false, 0, 5.01);
                break;
            case 2:
                frame::DrawGradientInRectangle(dc, D, L, {X - 1, -2, W + 4, 10}, kVerticalLinear, false, 0, 0);
                frame::DrawGradientInRectangle(dc, D, D, {X - 1, 7, W + 4, H - 7}, kVerticalCylinder, false, 0, 5.01);
                // The bar is plain dark behind the symbol in this style and in style 5, so the
                // light colour replaces the caller's.
                glyph = L;
                break;
            case 3:
                frame::DrawGradientInRectangle(dc, D, L, {X - 1, -1, W + 4, H + 1}, kVerticalLinear, false, 0, 0);
                break;
            case 4:
                frame::DrawGradientInRectangle(dc, D, L, {X - 1, -2, W + 4, 7}, kVerticalCylinder, false, 0, 5.01);
                frame::DrawGradientInRectangle(dc, L, D, {X - 1, 4, W + 4, H - 4}, kVerticalCylinder, false, 0, 1.01);
                break;
            case 5:
                frame::DrawGradientInRectangle(dc, L, BlendColors(L, S, 128), {X - 1, -2, W + 4, 12}, kVerticalCylinder,
                                               false, 0, 1.01);
                frame::DrawGradientInRectangle(dc, D, D, {X - 1, 8, W + 4, H - 9}, kVerticalCylinder, false, 0, 7.01);
                APILineEx(dc, X - 1, 8, X + W + 1, 8, BlendColors(D, L, 128));
                APILineEx(dc, X - 1, 0, X + W + 1, 0, BlendColors(0xFFFFFF, L, 128));
                glyph = L;
                break;
            default:
                break;
            }
        }
        if (state == 2) { // the face and the symbol one pixel right and down
            ++X;
            ++T;
            // Undoes the light symbol of styles 2 and 5, which would be lost on the pale pressed
            // face.
            glyph = D;
            frame::DrawGradientInRectangle(dc, BlendColors(D, 0xFFFFFF, 128), 0xFFFFFF, {X, T, W, Ht},
                                           kVerticalCylinder, false, 0, 2.01);
            CornerlessFrame(dc, X, T, W, Ht, F);
        } else if (state == 1) {
            frame::DrawGradientInRectangle(dc, BlendColors(glyph, 0xFFFFFF, 128), 0xFFFFFF, {X + 1, T, W - 1, Ht},
                                           kVerticalCylinder, false, 0, 2.01);
            CornerlessFrame(dc, X, T, W, Ht, F);
            // Only this button's tip depends on the window state, so it is made anew at each
            // hover, from the menu captions in the user's language.
            if (index == 1)
                m_CaptionBtns[1].ToolTip = m_WindowState == 2 ? L"向下" + MnuSyst(0).Caption().substr(0, 2)
                                                              : MnuSyst(4).Caption().substr(0, 3);
        }

        // T and glyph are captured by reference and so carry the pressed look's shift and colour;
        // x is passed in, because the -1 case needs a different one for each button.
        const auto symbol = [&](std::int16_t i, long x) {
            switch (i) {
            case 0:
                if (m_CaptionBtns[0].Visible) Strokes(dc, x, T, kCross, glyph);
                return;
            case 1:
                // In design mode the Maximize box is drawn even when WindowState is 2.
                if (m_WindowState == 2 && UserMode()) {
                    Strokes(dc, x, T, kRestoreLines, glyph);
                    ApiRectangle(dc, x + 3, T + 8, 8, 7, glyph);
                } else {
                    APILineEx(dc, x + 4, T + 5, x + 15, T + 5, glyph);
                    ApiRectangle(dc, x + 4, T + 6, 10, 8, glyph);
                }
                return;
            default:
                Strokes(dc, x, T, kMinimizeBar, glyph);
                return;
            }
        };
        if (index == -1) {
            for (std::int16_t i = 0; i < 3; ++i)
                if (m_CaptionBtns[static_cast<std::size_t>(i)].Visible)
                    symbol(i, m_CaptionBtns[static_cast<std::size_t>(i)].Left);
        } else {
            symbol(index, X);
        }
        // The base's Refresh, which only puts the surface on screen; RefreshFrame here would
        // repaint the whole bar.
        Refresh();
    });
}

void SkinFrame::PaintCaptionBtns(std::int16_t index) {
    reporter_.Reporting(L"PaintCaptionBtns", [&] {
        // Forgets the hover as well as drawing the normal look, so the next mouse move starts with
        // no hot button and no hand pointer.
        if (index == -1) {
            DrawCaptionBtns(0, m_DarkColor, -1);
            m_HandPointer = false;
            m_HotButton = -1;
            m_LastHotButton = -1;
            return;
        }
        // The others are drawn normal in the same pass, which clears a hover left on a neighbour.
        // The hot-button fields are not touched here.
        for (std::int16_t i = 0; i < 3; ++i)
            if (m_CaptionBtns[static_cast<std::size_t>(i)].Visible) DrawCaptionBtns(i == index ? 1 : 0, m_DarkColor, i);
    });
}

// Strictly inside: a point on a button's edge hits nothing.
std::int16_t SkinFrame::CaptionBtnFromPoint(std::int16_t x, std::int16_t y) const {
    // Hidden buttons keep their old geometry, hence the test of Visible. A button with Left 76 and
    // Width 18 is hit from x = 77 to 93.
    for (std::int16_t i = 0; i < 3; ++i) {
        const CaptionButton& b = m_CaptionBtns[static_cast<std::size_t>(i)];
        if (b.Visible && b.Left < x && x < b.Left + b.Width && b.Top < y && y < b.Top + b.Height) return i;
    }
    return -1;
}

// The host's own state, not the frame's WindowState.
void SkinFrame::MinimizeHost() {
    // The hovered button goes back to normal before the host minimises, so that it is not still
    // lit on restore. With no hot button the index is -1, which draws all visible symbols.
    DrawCaptionBtns(0, m_DarkColor, m_LastHotButton);
    m_LastHotButton = -1;
    if (forms::Form* host = HostForm()) host->SetWindowState(forms::WindowState::Minimized);
}

} // namespace tarvolin::controls
