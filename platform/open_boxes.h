#pragma once

// The program's modal boxes while they are up: OpenBox, OpenBoxes, FrontOpenBox, HoldBehindOpenBoxes.

#include <windows.h>

#include <vector>

#include "platform/window_holds.h"

namespace tarvolin::platform {

// One modal box of the program for as long as it is up: a modal window of the run time, or a system message
// box. The boxes up stand one over the other, the newest in front (platform/front_window.h places them).
class OpenBox {
public:
    // A system box's window is known only once the system has made it: SetWindow then. cameFrom: the window
    // it was opened from (its owner, or the window active then), which takes the keyboard back as it closes.
    // The newest box takes the foreground and the keyboard as it comes in sight (TakeForegroundForBoxes).
    OpenBox(HWND window, HWND cameFrom);
    // Its holds end with it, so a window it held is enabled unless something else still holds it; the windows
    // kept behind it stay disabled while a box is still up, and are enabled with the last one. Then the window
    // in front of the program takes the keyboard it leaves (KeyboardAfterBox).
    ~OpenBox();
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

    void SetWindow(HWND window) { window_ = window; }
    HWND Window() const { return window_; }
    HWND CameFrom() const { return cameFrom_; }
    // A window in sight took it over (it stands in front of that window now).
    void SetCameFrom(HWND window) { cameFrom_ = window; }
    // A window of the program waits disabled while the box is up.
    void Hold(HWND window);

private:
    friend void HoldBehindOpenBoxes(HWND window);

    HWND window_;
    HWND cameFrom_;
    std::vector<WindowHold> holds_;      // the program's windows as it opened
    std::vector<WindowHold> keptBehind_; // windows shown while it was up, disabled on its behalf
};

// The boxes up, oldest first.
const std::vector<OpenBox*>& OpenBoxes();

// The newest box in sight, which stands in front of the others; null when none.
HWND FrontOpenBox();

// A window of the program shown while boxes are up waits disabled behind them, as behind a box of its own,
// until the last one closes.
void HoldBehindOpenBoxes(HWND window);

} // namespace tarvolin::platform
