#pragma once

// The program's modal boxes while they are up: OpenBox and BringOpenBoxesForward.

#include <windows.h>

#include <vector>

#include "platform/window_holds.h"

namespace tarvolin::platform {

// One modal box of the program for as long as it is up: a modal window of the run time, or a system message
// box. The boxes up stand one over the other, the newest in front.
class OpenBox {
public:
    // A system box's window is known only once the system has made it: SetWindow then.
    explicit OpenBox(HWND window = nullptr);
    // Its holds end with it, so a window it held is enabled unless something else still holds it; the windows
    // kept behind it stay disabled while a box is still up, and are enabled with the last one.
    ~OpenBox();
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

    void SetWindow(HWND window) { window_ = window; }
    HWND Window() const { return window_; }
    // A window of the program waits disabled while the box is up.
    void Hold(HWND window);

private:
    friend bool BringOpenBoxesForward(HWND window);

    HWND window_;
    std::vector<WindowHold> holds_;      // the program's windows as it opened
    std::vector<WindowHold> keptBehind_; // windows shown while it was up, disabled on its behalf
};

// The newest box in sight, which stands in front of the others; null when none.
HWND FrontOpenBox();

// A window of the program was shown or asked to come forward. While boxes are up it stands behind them as
// behind a box of its own: it is disabled until they close, a box over no window in sight takes it (or the box
// under it) as its owner, and the newest box takes the foreground and the keyboard. False when no box is up.
bool BringOpenBoxesForward(HWND window);

} // namespace tarvolin::platform
