#include "controls/frame/skin_frame.h"
#include "forms/form.h"

namespace tarvolin::controls {

namespace {

constexpr UINT kOwnAfter[] = {WM_MOUSEMOVE, WM_MOUSELEAVE};
constexpr UINT kHostAfter[] = {WM_SETCURSOR, WM_SYSCOMMAND, WM_MOVE, WM_ACTIVATE, WM_SYSCOLORCHANGE};


} // namespace

void SkinFrame::StartHooks() {
    m_Tracking.Detect(sharedFailures_);
    if (!m_Tracking.m_bCanTrackLeave) return; // no leave notices: no hook at all, and no dragging
    forms::Form* host = HostForm();
    const HWND own = hWnd();
    const HWND hostWindow = host ? host->hWnd() : nullptr;
    m_HookEntries.sc_Hook(own);
    for (UINT message : kOwnAfter)
        m_HookEntries.sc_AddMsg(own, message, HookSide::After);
    m_HookEntries.sc_Hook(hostWindow);
    for (UINT message : kHostAfter)
        m_HookEntries.sc_AddMsg(hostWindow, message, HookSide::After);
    if (!host) return;
    m_HostMoveable = host->Moveable();
    host->SetBorderStyle(forms::BorderStyle::None);
}

// The two windows' lists do not overlap, so the message number tells them apart.
void SkinFrame::zHook_Proc(bool, bool&, LRESULT&, HWND lng_hWnd, UINT uMsg, WPARAM wParam, LPARAM) {
    forms::DispatchScope scope(*this); // the host may unload meanwhile: the frame lives until we return
    switch (uMsg) {
    case WM_MOUSEMOVE:
        m_Tracking.OnMouseMove(lng_hWnd, sharedFailures_);
        return;
    case WM_MOUSELEAVE:
        m_Tracking.OnMouseLeave();
        GetSurface().Cls();
        DrawTitleBar();
        return;
    default: HostMessage(uMsg, wParam); return;
    }
}

void SkinFrame::HostMessage(UINT uMsg, WPARAM wParam) {
    switch (uMsg) {
    case WM_ACTIVATE:
        if (!m_HostAlive) return;
        if (wParam == WA_INACTIVE)
            m_HostActive = false;
        else if (wParam == WA_ACTIVE || wParam == WA_CLICKACTIVE)
            m_HostActive = true; // a minimised host's activation (its flag in the high word) changes nothing
        SetThemeColor();
        RefreshFrame(false);
        return;
    case WM_SYSCOLORCHANGE:
        SetThemeColor();
        RefreshFrame(true);
        return;
    case WM_SETCURSOR: {
        // a minimised host has no client area to fit: the frame keeps its size for the host's restore, which
        // lays out only its width (a menu tracked for the host hidden in the tray sets its cursor meanwhile)
        const forms::Form* host = HostForm();
        if (host && IsIconic(host->hWnd())) return;
        FitToHost(true);
        if (m_WindowState == 0) RememberNormalRect();
        return;
    }
    case WM_SYSCOMMAND:
        // the low four bits are the system's own
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            int keyCode = kF4, shift = kAltMask;
            OnKeyDown(keyCode, shift); // may unload the host, and the frame with it
        }
        return;
    case WM_MOVE:
        // a maximised state read at load takes effect here; our own move onto the work area comes back
        // through this message and must not start it again
        if (m_WindowState != 2 || m_GripsCreated || !m_MaxButton || m_Maximizing || !m_HostForm) return;
        SetMenuSet(true);
        MaximizeToWorkArea(*m_HostForm);
        FitToHost(true);
        return;
    default: return;
    }
}

} // namespace tarvolin::controls
