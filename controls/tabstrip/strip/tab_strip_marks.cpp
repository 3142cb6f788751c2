/*
 * Draws what sits on top of the painted strip: the hover or focus mark of themes 1 and 4, and the
 * focus frame. Both are toggles, where drawing the same thing again takes it away, so the state
 * that chose it must not change in between. A mouse move over an enabled inactive tab stores it in
 * m_lHoverTab and m_rcMark, draws the mark and starts a timer; TimerEvent polls the cursor and
 * draws again once it has left. In those themes a paint of the tabs ends with pMarkActiveTab.
 * Focus changes come through pShowHideFocus, which picks the frame by style and theme.
 */
#include <algorithm>
#include <cmath>

#include "controls/tabstrip/strip/tab_errors.h"
#include "controls/tabstrip/paint/mark_painters.h"
#include "controls/tabstrip/paint/tab_paint.h"
#include "controls/tabstrip/strip/tab_strip.h"
#include "forms/font.h"
#include "platform/handles.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

namespace {

constexpr UINT_PTR kHoverTimer = 0; // the system timer of the strip's own window
constexpr UINT kHoverPoll = 10;     // ms

bool Marked(long theme) {
    return theme == 1 || theme == 4;
}

// Rounds halves to even and raises an overflow outside 16 bits: 32767.4 passes as 32767, while
// 32767.5 becomes 32768 and raises. The negated test also catches NaN, for which both comparisons
// are false.
short Integer16(float value, const wchar_t* procedure) {
    const double v = std::nearbyint(static_cast<double>(value));
    if (!(v >= -32768 && v <= 32767)) tab_errors::Raise(forms::kOverflow, procedure);
    return static_cast<short>(v);
}

int Nearest(double value) {
    return static_cast<int>(std::lrint(value)); // halves to even
}

// The look's colours that both mark painters draw with and judge by.
struct MarkLook {
    COLORREF activeStart, inactiveStart, hover, focused, border, back;
};

MarkLook MarkLookOf(const TabStripLook& look) {
    // Colours are resolved to RGB before they are compared, so a system colour and a plain one
    // that look the same count as equal.
    const auto rgb = [](OleColor c) { return static_cast<COLORREF>(tabstrip::GetRGBFromOLE(c)); };
    return {rgb(look.ActiveTabBackStartColor),
            rgb(look.InActiveTabBackStartColor),
            rgb(look.HoverColor),
            rgb(look.FocusedColor),
            rgb(look.OuterBorderColor),
            rgb(look.TabStripBackColor)};
}

} // namespace

void TabStrip::pDrawOverXOred() {
    Reraised(L"pDrawOverXOred", [&] {
        if (look_.TabStyle == 0)
            pDrawOverXOredTabbed();
        else if (look_.TabStyle == 1)
            pDrawOverXOredProperty();
        // the band of the tab right of the active one starts a column left of the mark
        RECT changed = m_rcMark;
        --changed.left;
        site_.SurfaceChanged(&changed);
    });
}

void TabStrip::pDrawOverXOredProperty() {
    Reraised(L"pDrawOverXOredProperty", [&] {
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        const auto [activeStart, inactiveStart, hover, focused, border, back] = MarkLookOf(look_);
        tabstrip::MarkColors c{hover, inactiveStart, border, back};
        tabstrip::MarkShape shape = tabstrip::MarkShape::Hover;
        if (m_lHoverTab == m_lActiveTab) {
            // FocusedColor decides even when the mark is drawn in HoverColor
            if (focused == activeStart) return;
            c.start = activeStart;
            c.hc = look_.UseFocusedColor ? focused : hover;
            shape = tabstrip::MarkShape::Focus;
        } else {
            // A hover colour equal to either start colour means no mark at all. The removing call
            // makes the same test, so it does not draw a mark that was skipped before.
            if (hover == activeStart || hover == inactiveStart) return;
            // With tab 2 active, hovering tab 1 gives HoverLeftOfActive, tab 3 gives
            // HoverRightOfActive, and tab 0 keeps the plain Hover shape.
            if (m_lHoverTab == m_lActiveTab - 1) shape = tabstrip::MarkShape::HoverLeftOfActive;
            if (m_lHoverTab == m_lActiveTab + 1) shape = tabstrip::MarkShape::HoverRightOfActive;
        }
        tabstrip::DrawPropertyPagesMark(dc, m_rcMark, shape, c);
    });
}

void TabStrip::pDrawOverXOredTabbed() {
    Reraised(L"pDrawOverXOredTabbed", [&] {
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        const auto [activeStart, inactiveStart, hover, focused, border, back] = MarkLookOf(look_);
        const bool onActive = m_lHoverTab == m_lActiveTab;
        // FocusedColor counts only here. Without UseFocusedColor the active tab's mark depends on
        // HoverColor, which must then differ from both start colours.
        const bool focusStyle = onActive && look_.UseFocusedColor;
        tabstrip::MarkColors c{hover, onActive ? activeStart : inactiveStart, border, back};
        if (focusStyle) {
            if (focused == activeStart) return;
            c.hc = focused;
        } else if (hover == activeStart || hover == inactiveStart) {
            return;
        }
        tabstrip::DrawTabbedDialogMark(dc, m_rcMark, focusStyle, c);
    });
}

// Runs after the tabs are laid out and painted. The paint has covered any old hover mark, so the
// flag is dropped and the poll stopped without a second draw; a poll left running would toggle the
// new mark away once the cursor was off the tab.
void TabStrip::pMarkActiveTab() {
    if (m_bMarkDrawn) {
        m_bMarkDrawn = false;
        pSetHoverTimer(0);
    }
    long active = m_lActiveTab;
    m_rcMark = AryTabs(active).TabRect;
    pDrawOverXOred();
}

void TabStrip::pHandleMouseMove(int, int, float X, float Y) {
    Reraised(L"pHandleMouseMove", [&] {
        if (!Marked(look_.TabTheme)) return;
        const short x = Integer16(X, L"pHandleMouseMove"), y = Integer16(Y, L"pHandleMouseMove");
        if (m_bMarkDrawn) return; // a drawn mark goes only with the poll
        if (y > std::max(look_.ActiveTabHeight, look_.InActiveTabHeight)) return;
        pGetCachedProperties();
        for (long i = 0; i < TabCount(); ++i) {
            const TabRecord& tab = m_aTabs[static_cast<std::size_t>(i)];
            // both edges inside; a disabled tab lets its right neighbour answer on a shared edge
            if (x < tab.TabRect.left || x > tab.TabRect.right || !tab.IsEnabled) continue;
            // The active tab may already carry the mark from the last paint, and drawing it again
            // would take it off.
            if (i == m_lActiveTab) return;
            m_lHoverTab = i;
            if (look_.TabStyle == 0)
                pDrawOnMouseOver(L"pDrawOnMouseOverTabbed");
            else if (look_.TabStyle == 1)
                pDrawOnMouseOver(L"pDrawOnMouseOverProperty");
            return;
        }
    });
}

void TabStrip::pDrawOnMouseOver(const wchar_t* procedure) {
    Reraised(procedure, [&] {
        // The flag makes later mouse moves return early until the poll or a paint clears it.
        // m_rcMark keeps the rectangle because the removal must draw in exactly the same place.
        m_bMarkDrawn = true;
        long hovered = m_lHoverTab;
        m_rcMark = AryTabs(hovered).TabRect;
        pDrawOverXOred();
        pSetHoverTimer(kHoverPoll);
    });
}

void TabStrip::pSetHoverTimer(UINT interval) const {
    const HWND hwnd = site_.Window();
    if (!hwnd) return;
    if (interval != 0)
        SetTimer(hwnd, kHoverTimer, interval, nullptr); // replaces a running one
    else
        KillTimer(hwnd, kHoverTimer);
}

void TabStrip::TimerEvent() {
    Reraised(L"TimerEvent", [&] {
        if (!Marked(look_.TabTheme)) return;
        POINT pt{};
        GetCursorPos(&pt);
        const HWND hwnd = site_.Window();
        // GetCursorPos answers in screen coordinates, while m_rcMark is in those of the strip's
        // window.
        if (hwnd) ScreenToClient(hwnd, &pt);
        m_ptCursor = pt;
        const RECT& r = m_rcMark;
        // on the mark, and over the strip itself: not over a box in front, nor a window hidden or disabled
        const bool onStrip = !hwnd || m_tracking.CursorOver(hwnd);
        // All four edges count as inside: for a mark from 60 to 120, x = 120 keeps it and x = 121
        // ends it.
        if (onStrip && pt.x >= r.left && pt.x <= r.right && pt.y >= r.top && pt.y <= r.bottom) return;
        // The poll has to end with this draw, since another tick off the mark would draw it once
        // more and bring it back.
        pSetHoverTimer(0);
        m_bMarkDrawn = false;
        pDrawOverXOred();
    });
}

void TabStrip::ShowHideFocus() {
    Reraised(L"ShowHideFocus", [&] {
        pGetCachedProperties();
        if (look_.TabStyle == 0)
            ShowHideFocusTabbedDialog();
        else if (look_.TabStyle == 1)
            ShowHideFocusPropertyPages();
    });
}

void TabStrip::ShowHideFocusPropertyPages() {
    Reraised(L"ShowHideFocusPropertyPages", [&] {
        const long theme = look_.TabTheme;
        if (theme < 0 || theme > 4) return;
        if (!site_.UserMode() || !look_.ShowFocusRect) return;
        long active = m_lActiveTab;
        const TabRecord tab = AryTabs(active);
        const LONG L = tab.TabRect.left, T = tab.TabRect.top, R = tab.TabRect.right, B = tab.TabRect.bottom;
        switch (theme) {
        case 0:
            ToggleFocusFrame(RECT{L + 2, T + 2, R - 3, B});
            return;
        case 2:
            ToggleFocusFrame(RECT{L + 2, T + 2, R - 1, B});
            return;
        case 3:
            break;
        default:
            ToggleFocusFrame(RECT{L + 2, T + 4, R - 2, B});
            return;
        }
        // theme 3: the caption's own box, left-aligned after the picture
        LONG x0 = L;
        if (tab.TabImage && (look_.PictureAlign == 0 || look_.PictureAlign == 2)) {
            // An icon too tall for the tab is counted as the tab's height less 4. With T = 2 and B
            // = 20, a size of 16 stays, as 18 is not above 21; 32 becomes 14, so the box starts at
            // L + 13.
            const LONG p = m_lIconSize + T > B + 1 ? B - T - 4 : m_lIconSize;
            x0 = L + p - 1;
        }
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        // Declared before selected and so destroyed after it: a font must not be deleted while a
        // DC still has it selected.
        platform::unique_hfont font(forms::Font(look_.ActiveTabFont).CreateHandle());
        platform::SelectedObject selected(dc, font.get());
        // DT_CALCRECT draws nothing; it only fits this rectangle to the caption, which gives w and
        // h.
        RECT measured{x0, T, R - 1, B};
        DrawTextW(dc, tab.CaptionText.c_str(), static_cast<int>(tab.CaptionText.size()), &measured,
                  tabstrip::kRoundedMeasureFlags | DT_CALCRECT);
        const LONG w = measured.right - x0, h = measured.bottom - T;
        const LONG left = x0 + 7;
        // Centres the text between T and B. With T = 2 and B = 20, h = 13 gives 4.5 and rounds to
        // 4, while h = 11 gives 5.5 and rounds to 6.
        const LONG top = Nearest((B + T - h) / 2.0);
        ToggleFocusFrame(RECT{left, top, left + w + 2, top + h + 1});
    });
}

void TabStrip::ShowHideFocusTabbedDialog() {
    Reraised(L"ShowHideFocusTabbedDialog", [&] {
        const long theme = look_.TabTheme;
        if (theme < 0 || theme > 4) return;
        if (theme == 2) {
            ShowHideFocusPropertyPages(); // drawn the PropertyPages way
            return;
        }
        if (!site_.UserMode() || !look_.ShowFocusRect) return;
        long active = m_lActiveTab;
        const TabRecord tab = AryTabs(active);
        const RECT& t = tab.TabRect;
        const RECT box = theme == 3 ? RECT{t.left, t.top, t.right - 1, t.bottom}
                                    : RECT{t.left + 3, t.top + 3, t.right - 2, t.bottom};
        const HDC dc = site_.SurfaceDC();
        if (!dc) return;
        platform::unique_hfont font(forms::Font(look_.ActiveTabFont).CreateHandle());
        SIZE extent{};
        {
            platform::SelectedObject selected(dc, font.get());
            extent = tabstrip::MeasureInBox(dc, tab.CaptionText, box);
        }
        ToggleFocusFrame(tabstrip::CentredTextBox(box, extent, t.right, t.bottom));
    });
}

// DrawFocusRect works by XOR, so a second call with the same rectangle erases the frame. The
// callers work the rectangle out afresh each time, so the active tab, its caption, font and layout
// must stay the same between the two calls, unless a full paint comes in between.
void TabStrip::ToggleFocusFrame(const RECT& rc) {
    const HDC dc = site_.SurfaceDC();
    if (!dc) return;
    long active = m_lActiveTab;
    // the surface's caption colour, kept apart from the ForeColor property as a paint keeps it
    const OleColor color = AryTabs(active).IsEnabled ? look_.ActiveTabForeColor : look_.DisabledTabForeColor;
    m_surface.foreColor = static_cast<COLORREF>(GetRGBFromOLE(color));
    platform::SavedDC saved(dc);
    SetBkMode(dc, TRANSPARENT); // as the painters draw their frame
    SetTextColor(dc, m_surface.foreColor);
    DrawFocusRect(dc, &rc);
    site_.SurfaceChanged(&rc);
}

void TabStrip::pShowHideFocus() {
    Reraised(L"pShowHideFocus", [&] {
        if (m_bBusy) return; // a redraw under way: this focus change draws nothing
        BusyScope busy(m_bBusy);
        ShowHideFocus(); // the surface keeps what is drawn on it; nothing to switch around it
    });
}

} // namespace tarvolin::controls
