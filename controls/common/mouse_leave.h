#pragma once

#include <windows.h>

#include <string_view>

#include "controls/common/caught_error.h"

namespace tarvolin::controls {

// True when the module (already loaded, or loaded for the test and unloaded again) exports the function.
bool IsFunctionExported(std::wstring_view function, std::wstring_view module, const FailureReporter& onFailure = {});

// An owner's mouse-leave tracking: the system sends WM_MOUSELEAVE only when asked, once per entry of the mouse.
struct LeaveTracking {
    bool m_bCanTrackLeave = false; // when false the owner installs no hook at all
    bool m_bUser32Tracks = false;  // user32's TrackMouseEvent, else comctl32's _TrackMouseEvent
    bool m_bMouseInside = false;   // a leave notice is asked for and has not arrived yet

    // The availability test, run when the owner loads its settings at run time, before it hooks anything.
    void Detect(const FailureReporter& onFailure = {});
    // Asks for one WM_MOUSELEAVE notice for the window.
    void TrackMouseLeave(HWND hwnd, const FailureReporter& onFailure = {}) const;

    // For the owner's after-call: the first move of an entry asks for the leave notice.
    void OnMouseMove(HWND ownWindow, const FailureReporter& onFailure = {}) {
        if (m_bMouseInside) return;
        m_bMouseInside = true;
        TrackMouseLeave(ownWindow, onFailure);
    }
    void OnMouseLeave() { m_bMouseInside = false; }
};

} // namespace tarvolin::controls
