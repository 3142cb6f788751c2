#include "controls/tabstrip/strip/tab_strip.h"

#include <algorithm>
#include <cmath>

#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

namespace {

constexpr int kLeftButton = 1;
constexpr int kCtrlMask = 2;

short Short(int value) {
    return static_cast<short>(value);
}

} // namespace

void TabStrip::UserControl_Click() {
    Reraised(L"UserControl_Click", [&] { Click.Raise(); });
}

void TabStrip::UserControl_DblClick() {
    Reraised(L"UserControl_DblClick", [&] { DblClick.Raise(); });
}

void TabStrip::UserControl_GotFocus() {
    Reraised(L"UserControl_GotFocus", [&] {
        m_lHoverTab = m_lActiveTab;
        m_bFocused = true;
        pShowHideFocus();
    });
}

void TabStrip::UserControl_LostFocus() {
    Reraised(L"UserControl_LostFocus", [&] {
        m_lHoverTab = m_lActiveTab;
        m_bFocused = false;
        pShowHideFocus();
    });
}

bool TabStrip::IsFocused() const {
    return m_bFocused;
}

void TabStrip::UserControl_KeyDown(int& KeyCode, int& Shift) {
    Reraised(L"UserControl_KeyDown", [&] {
        {
            // A handler that lets pending messages run may bring a key in while a switch is under
            // way: the flag goes back to what it was, not to clear.
            BusyScope busy(m_bBusy);
            const bool ctrl = (Shift & kCtrlMask) != 0;
            const long count = TabCount();
            long target = -1;
            if (KeyCode == VK_RIGHT || (KeyCode == VK_NEXT && ctrl))
                target = m_lActiveTab == count - 1 ? 0 : m_lActiveTab + 1;
            else if ((KeyCode == VK_LEFT || (KeyCode == VK_PRIOR && ctrl)) && count > 1)
                target = m_lActiveTab == 0 ? count - 1 : m_lActiveTab - 1;
            // a disabled neighbour blocks the step: the keys never jump over it
            if (target >= 0 && TabEnabled(target)) SetActiveTab(target);
        }
        if (!site_.Alive()) return;
        short code = Short(KeyCode), shift = Short(Shift);
        KeyDown.Raise(code, shift);
        KeyCode = code;
        Shift = shift;
    });
}

void TabStrip::UserControl_KeyPress(int& KeyAscii) {
    Reraised(L"UserControl_KeyPress", [&] {
        short key = Short(KeyAscii);
        KeyPress.Raise(key);
        KeyAscii = key;
    });
}

void TabStrip::UserControl_KeyUp(int& KeyCode, int& Shift) {
    Reraised(L"UserControl_KeyUp", [&] {
        short code = Short(KeyCode), shift = Short(Shift);
        KeyUp.Raise(code, shift);
        KeyCode = code;
        Shift = shift;
    });
}

void TabStrip::UserControl_MouseDown(int Button, int Shift, float X, float Y) {
    Reraised(L"UserControl_MouseDown", [&] {
        if (m_bBusy) return; // a switch is under way
        MouseDown.Raise(Short(Button), Short(Shift), X, Y);
        if (Button != kLeftButton || !site_.Alive()) return;
        BusyScope busy(m_bBusy);
        pHandleMouseDown(Button, Shift, X, Y);
    });
}

void TabStrip::UserControl_MouseMove(int Button, int Shift, float X, float Y) {
    Reraised(L"UserControl_MouseMove", [&] {
        MouseMove.Raise(Short(Button), Short(Shift), X, Y);
        if (site_.Alive()) pHandleMouseMove(Button, Shift, X, Y);
    });
}

void TabStrip::UserControl_MouseUp(int Button, int Shift, float X, float Y) {
    Reraised(L"UserControl_MouseUp", [&] {
        if (m_bBusy) return;
        MouseUp.Raise(Short(Button), Short(Shift), X, Y);
    });
}

void TabStrip::pHandleMouseDown(int, int, float X, float Y) {
    Reraised(L"pHandleMouseDown", [&] {
        if ((look_.TabTheme == 1 || look_.TabTheme == 4) && m_bMarkDrawn) {
            m_bMarkDrawn = false; // the mark stays on the surface; a switch paints over it
            pSetHoverTimer(0);
        }
        const long x = std::lrint(X), y = std::lrint(Y);
        if (y > std::max(look_.ActiveTabHeight, look_.InActiveTabHeight)) return; // below the row
        for (long i = 0; i < TabCount(); ++i) {
            const TabRecord& tab = m_aTabs[static_cast<std::size_t>(i)];
            const RECT& r = tab.TabRect;
            // every edge counts as inside; a disabled tab under the cursor is passed over
            if (!tab.IsEnabled || x < r.left || x > r.right || y < r.top || y > r.bottom) continue;
            if (i != m_lActiveTab) SetActiveTab(i);
            return;
        }
    });
}

void TabStrip::ScrollTabs(long delta) {
    Reraised(L"ScrollTabs", [&] {
        if (delta >= 0) {
            if (m_lActiveTab > 0) SetActiveTab(m_lActiveTab - 1); // no wrap at the first tab
        } else if (m_lActiveTab < TabCount()) {
            SetActiveTab(m_lActiveTab + 1); // past the last tab is tab 0
        }
    });
}

} // namespace tarvolin::controls
