#pragma once

#include <windows.h>

#include <string_view>

#include "controls/common/caught_error.h"

namespace tarvolin::controls {

// True when the module (already loaded, or loaded for the test and unloaded again) exports the function.
bool IsFunctionExported(std::wstring_view function, std::wstring_view module, const FailureReporter& onFailure = {});

// What leave tracking asks of the system. The controls' windows use the system's own (SystemLeaveTracking);
// a control tested without a window gives a stand-in.
class LeaveSystem {
public:
    // The cursor is over the window itself: not over a child of it or a window in front of it, whichever
    // window holds the capture.
    virtual bool CursorOver(HWND window) const = 0;
    // A leave notice is asked for the window and has not been sent yet.
    virtual bool Watches(HWND window, bool user32) const = 0;
    // Asks for one leave notice, through user32's TrackMouseEvent or else comctl32's _TrackMouseEvent;
    // throws when the function cannot be reached.
    virtual void Ask(HWND window, bool user32) const = 0;

protected:
    ~LeaveSystem() = default;
};
const LeaveSystem& SystemLeaveTracking();

// An owner's mouse-leave tracking: the system sends WM_MOUSELEAVE only when asked, once per entry of the mouse.
// The system can watch the mouse leave only the window it is over: asked for any other window, Windows answers
// at once and Wine drops the request, and the one asked before with it. So only a move with the cursor over
// the owner's own window is an entry, and nothing is asked for a window the cursor is not over; a captured move
// over another window, or over a child, leaves the notice asked for before to come.
struct LeaveTracking {
    bool m_bCanTrackLeave = false; // when false the owner installs no hook at all
    bool m_bUser32Tracks = false;  // user32's TrackMouseEvent, else comctl32's _TrackMouseEvent
    bool m_bMouseInside = false;   // the mouse is over the window and a leave notice is asked for
    const LeaveSystem* system = &SystemLeaveTracking();

    // The availability test, run when the owner loads its settings at run time, before it hooks anything.
    void Detect(const FailureReporter& onFailure = {});
    bool CursorOver(HWND own) const { return system->CursorOver(own); }
    // Asks for one WM_MOUSELEAVE notice for the window, while the cursor is over it.
    void TrackMouseLeave(HWND hwnd, const FailureReporter& onFailure = {}) const;

    // The owner's after-call for a WM_MOUSEMOVE of its own window: true for the first move of an entry, which
    // asks for the leave notice. Later moves ask again only when the system no longer holds the request
    // (another window's took it), so that a notice is always to come while the mouse counts as inside.
    bool OnMouseMove(HWND own, const FailureReporter& onFailure = {});
    void OnMouseLeave() { m_bMouseInside = false; }
    // The owner takes the mouse as gone before its notice (the button, at a captured move over another
    // window); the notice asked for still comes.
    void Forget() { m_bMouseInside = false; }
};

} // namespace tarvolin::controls
