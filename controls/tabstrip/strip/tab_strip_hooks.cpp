/*
 * Turns hooked window messages into the strip's events, redraws, wheel scrolling and close box
 * handling. Messages of the strip's own window and of its host take separate paths, and mouse
 * messages leave their position in m_ptCursor for the close box methods to read. An event handler
 * may unload the window or remove tabs, so steps that follow an event check that the site is
 * alive, and drawing a box also checks that its tab still exists.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include <windowsx.h>

#include <utility>

namespace tarvolin::controls {

namespace {

// The own window's messages, on the side the strip needs them.
constexpr UINT kOwnAfter[] = {WM_MOUSEMOVE, WM_MOUSELEAVE, WM_MOUSEWHEEL, WM_LBUTTONDOWN, WM_LBUTTONUP};
constexpr UINT kHostAfter[] = {WM_ACTIVATE, WM_MOVING, WM_SIZING, WM_EXITSIZEMOVE, WM_SYSCOLORCHANGE, WM_THEMECHANGED};

bool Inside(const RECT& r, POINT pt) {
    return PtInRect(&r, pt) != FALSE; // left and top inside, right and bottom outside
}

} // namespace

void TabStrip::pStartHooks() {
    m_tracking.Detect();
    if (!m_tracking.m_bCanTrackLeave) return; // no leave notices: no hook at all
    const HWND own = site_.Window();
    const HWND host = site_.HostWindow();
    m_hooks.sc_Hook(own);
    for (UINT message : kOwnAfter)
        m_hooks.sc_AddMsg(own, message, HookSide::After);
    // The timer is taken on the Before side, the one message pOwnWindowMessage acts on there; the
    // side registered here and that branch must agree.
    m_hooks.sc_AddMsg(own, WM_TIMER, HookSide::Before);
    m_hooks.sc_Hook(host);
    for (UINT message : kHostAfter)
        m_hooks.sc_AddMsg(host, message, HookSide::After);
}

void TabStrip::zHook_Proc(bool bBefore, bool&, LRESULT&, HWND lng_hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // A handler may unload the window (a tab removed, an event's handler): the strip lives until we return.
    site_.Dispatch([&] {
        if (lng_hWnd == site_.Window())
            pOwnWindowMessage(bBefore, uMsg, wParam, lParam);
        else
            pHostWindowMessage(uMsg);
    });
}

void TabStrip::pOwnWindowMessage(bool bBefore, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (bBefore) {
        if (uMsg == WM_TIMER) TimerEvent();
        return;
    }
    switch (uMsg) {
    case WM_MOUSEMOVE: {
        if (m_tracking.OnMouseMove(site_.Window())) {
            MouseEnter.Raise();
            if (!site_.Alive()) return;
        }
        // These macros keep the sign: a low word of 0xFFFB gives x = -5, where a plain LOWORD
        // would give 65531.
        m_ptCursor = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        pCloseBoxHover();
        return;
    }
    case WM_MOUSELEAVE:
        m_tracking.OnMouseLeave();
        MouseLeave.Raise(); // the close box keeps its state and its look
        return;
    case WM_MOUSEWHEEL: {
        // AryTabs takes its index by reference and may correct it, so a copy goes in and
        // m_lActiveTab stays as it is.
        long activeTab = m_lActiveTab;
        // A disabled active tab stops the wheel entirely, events included.
        if (!AryTabs(activeTab).IsEnabled || !look_.UseMouseWheelScroll) return;
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        if (delta < 0)
            MouseScrollUp.Raise();
        else
            MouseScrollDown.Raise();
        if (site_.Alive()) ScrollTabs(delta);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (!look_.UseControlBox) return;
        m_ptCursor = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        pCloseBoxClick(uMsg == WM_LBUTTONDOWN);
        return;
    default:
        return;
    }
}

void TabStrip::pHostWindowMessage(UINT uMsg) {
    switch (uMsg) {
    case WM_ACTIVATE:
        m_lHoverTab = m_lActiveTab; // activated or deactivated alike
        Refresh();
        return;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        Refresh();
        return;
    case WM_SIZING:
        m_bMoving = false;
        status.Raise(L"Form is sizing...");
        return;
    case WM_MOVING:
        // WM_EXITSIZEMOVE doesn't tell which of the two has ended, so the last moving or sizing
        // message decides its text.
        m_bMoving = true;
        status.Raise(L"Form is moving...");
        return;
    case WM_EXITSIZEMOVE:
        status.Raise(m_bMoving ? L"Finished Moving." : L"Finished Sizing.");
        return;
    default:
        return;
    }
}

void TabStrip::pCloseBoxHover() {
    const float X = static_cast<float>(m_ptCursor.x), Y = static_cast<float>(m_ptCursor.y);
    const long theme = look_.TabTheme;
    // In these two themes only the active and the hovered tab are tested, the active one first;
    // the other themes search the boxes of all tabs.
    if (theme == 1 || theme == 4) {
        // over the active tab or the hovered one, that tab's box
        long tab = m_lActiveTab;
        if (!Inside(AryTabs(tab).TabRect, m_ptCursor)) {
            // a hovered tab left out of range by a removal is pulled back into it here
            if (!Inside(AryTabs(m_lHoverTab).TabRect, m_ptCursor)) return;
            tab = m_lHoverTab;
        }
        MouseHover.Raise(tab, X, Y);
        if (site_.Alive() && look_.UseControlBox)
            pCloseBoxStep(tab, Inside(m_aTabs[static_cast<std::size_t>(tab)].CloseBoxRect, m_ptCursor));
        return;
    }
    if (!look_.UseControlBox) return;
    for (long i = 0; i < TabCount(); ++i) {
        if (Inside(m_aTabs[static_cast<std::size_t>(i)].CloseBoxRect, m_ptCursor)) {
            m_lHoverTab = i;
            pCloseBoxStep(i, true);
            return;
        }
        // Outside its box, the hovered tab gets the leaving step, which does nothing unless a box
        // had been entered. Its exit event may unload the window, hence the check before the loop
        // goes on.
        if (i == m_lHoverTab) {
            pCloseBoxStep(i, false);
            if (!site_.Alive()) return;
        }
    }
}

void TabStrip::pCloseBoxStep(long tab, bool inside) {
    const float X = static_cast<float>(m_ptCursor.x), Y = static_cast<float>(m_ptCursor.y);
    if (inside) {
        if (!m_bInCloseBox) {
            // The flag is set before the event, so the first move inside raises ControlBoxEnter
            // and later ones raise ControlBoxHover.
            m_bInCloseBox = true;
            ControlBoxEnter.Raise();
        } else {
            ControlBoxHover.Raise(X, Y);
        }
        if (site_.Alive() && tab < TabCount()) DrawControlBox(tabstrip::CloseBoxState::Hover, tab);
        return;
    }
    if (!m_bInCloseBox) return;
    m_bInCloseBox = false;
    ControlBoxExit.Raise();
    if (site_.Alive() && tab < TabCount()) DrawControlBox(tabstrip::CloseBoxState::Normal, tab);
}

long TabStrip::pCloseBoxAt(POINT pt) const {
    for (long i = 0; i < TabCount(); ++i)
        if (Inside(m_aTabs[static_cast<std::size_t>(i)].CloseBoxRect, pt)) return i;
    return -1;
}

void TabStrip::pCloseBoxClick(bool down) {
    const float X = static_cast<float>(m_ptCursor.x), Y = static_cast<float>(m_ptCursor.y);
    const long hit = pCloseBoxAt(m_ptCursor);
    // Done before the early return, so a release anywhere clears the remembered box. Pressing on
    // box 2 stores 2; releasing there gives back 2, equal to hit, and the tab can close. Releasing
    // on box 3 gives 2 against 3, and nothing closes.
    const long pressed = std::exchange(m_lPressedBox, down ? hit : -1);
    if (hit < 0) return;
    // A click counts as having entered the box, so the next move inside raises the hover event
    // instead of the enter event.
    m_bInCloseBox = true;
    if (down) {
        ControlBoxMouseDown.Raise(X, Y);
        if (site_.Alive() && hit < TabCount()) DrawControlBox(tabstrip::CloseBoxState::Pressed, hit);
        return;
    }
    // Raised for a release on any box, wherever the press was. TabEnabled is asked afterwards and
    // is false for an index past the end, which covers a handler that has removed tabs.
    ControlBoxMouseUp.Raise(X, Y);
    // Only a box pressed and released on, of a tab that can be chosen, closes its tab.
    if (site_.Alive() && hit == pressed && TabEnabled(hit)) RemoveTab(hit);
}

} // namespace tarvolin::controls
