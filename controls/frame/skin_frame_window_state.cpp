/*
 * Carries the frame's window state out on its host form: minimising it, filling the work area or
 * putting it back at its remembered place. FrameWindowState decides and the other methods each do
 * one step; the menu is set before the host moves, and FitToHost runs last, on the new size.
 * Positions pass to the host in twips, so pixel values from the system are multiplied by Tppx or
 * Tppy first.
 */
#include "controls/frame/frame_units.h"
#include "controls/frame/skin_frame.h"
#include "forms/error.h"
#include "forms/form.h"
#include "forms/intrinsic/picture_box.h"

namespace tarvolin::controls {

using frame::Tppx;
using frame::Tppy;
using frame::Whole;

// The work area leaves out the taskbar and is that of the primary monitor. A false result means
// the rectangle must not be used.
WorkAreaQuery SystemWorkArea() {
    return [](RECT& pixels) { return SystemParametersInfoA(SPI_GETWORKAREA, 0, &pixels, 0) != FALSE; };
}

// 0 normal, 1 minimised (the host's own state, WindowState stays), 2 maximised onto the work area.
void SkinFrame::FrameWindowState(bool apply) {
    reporter_.ReportingPast398(L"FrameWindowState", [&] {
        forms::Form* host = HostForm();
        if (!host) return;
        if (m_WindowState == 1) {
            m_LastHotButton = -1;
            host->SetWindowState(forms::WindowState::Minimized);
            return;
        }
        // With apply set, the stored state is carried out: 2 maximises, 0 restores. Without it the
        // state is toggled: 2 gives (true == false), so the host is restored and 0 stored, while 0
        // gives (false == false), so it is maximised and 2 stored.
        const bool maximise = (m_WindowState == 2) == apply;
        if (!apply) m_WindowState = maximise ? 2 : 0;
        SetMenuSet(maximise);
        if (maximise) {
            ShowGrips(false);
            MaximizeToWorkArea(*host);
        } else {
            RestorePlacement();
        }
        FitToHost(true);
    });
}

// Restore, Move, Size and Maximize as the state allows them.
void SkinFrame::SetMenuSet(bool maximised) {
    MnuSyst(0).SetEnabled(maximised);
    // Entry 3 is left as it is.
    for (int i : {1, 2, 4})
        MnuSyst(i).SetEnabled(!maximised);
}

// The remembered normal place, or its size centred on the whole screen for a host that starts centred.
void SkinFrame::RestorePlacement() {
    forms::Form* host = HostForm();
    const PlacementTwips& r = m_NormalRect;
    if (host->GetStartUpPosition() == forms::StartUpPosition::CenterScreen) {
        // The metrics are in pixels and r is in twips, hence the factors. A screen 28800 twips
        // wide and a width of 12000 give a left edge of 8400; the remembered Left and Top are not
        // used here.
        const double screenWidth = GetSystemMetrics(SM_CXSCREEN) * Tppx();
        const double screenHeight = GetSystemMetrics(SM_CYSCREEN) * Tppy();
        host->Move((screenWidth - r.Width) / 2, (screenHeight - r.Height) / 2, r.Width, r.Height);
    } else {
        host->Move(r.Left, r.Top, r.Width, r.Height);
    }
}

void SkinFrame::TB_GetDesktopWorkArea(long& left, long& top, long& width, long& height) const {
    RECT area{};
    // Without the throw, the zeroed area would move the host to a size of nothing.
    if (!workArea_(area))
        throw forms::RuntimeError(forms::kInvalidProcedureCall,
                                  forms::RuntimeError::StandardDescription(forms::kInvalidProcedureCall));
    left = Whole(Tppx() * area.left);
    top = Whole(Tppy() * area.top);
    width = Whole(Tppx() * (area.right - area.left));
    height = Whole(Tppy() * (area.bottom - area.top));
}

// A host the system itself maximised stays where the system put it.
void SkinFrame::MaximizeToWorkArea(forms::Form& host) {
    if (host.GetWindowState() == forms::WindowState::Maximized) return;
    long left = 0, top = 0, width = 0, height = 0;
    TB_GetDesktopWorkArea(left, top, width, height);
    // Set only while the host moves, and cleared on the throwing path too, so a failed move does
    // not leave the frame marked as maximising.
    m_Maximizing = true;
    try {
        host.Move(left, top, width, height);
    } catch (...) {
        m_Maximizing = false;
        throw;
    }
    m_Maximizing = false;
    ShowGrips(true);
    UpdateWindow(host.hWnd());
}

void SkinFrame::ShowGrips(bool visible) {
    // Both pictures are dereferenced unchecked below, so this test has to come first.
    if (!m_GripsCreated) return;
    m_picRight->SetVisible(visible);
    m_picBottom->SetVisible(visible);
}

} // namespace tarvolin::controls
