#pragma once

// What keeps a window of the program disabled: WindowHold, one reason each, and the window holding it.

#include <windows.h>

namespace tarvolin::platform {

// One reason for a window to be disabled: a box up, a window that keeps it behind itself, the program's own
// Enabled False. The window stays disabled while any hold on it lasts, and the last to end enables it,
// whatever order they end in. A window that something else disabled is not taken: it is not ours to enable.
class WindowHold {
public:
    WindowHold() = default;
    // holder: the window that keeps it behind itself, which stands in front of it (platform/front_window.h).
    explicit WindowHold(HWND held, HWND holder = nullptr);
    ~WindowHold() { Release(); }
    WindowHold(WindowHold&& other) noexcept;
    WindowHold& operator=(WindowHold&& other) noexcept;
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;

    // The window it holds; null for a hold that took nothing.
    HWND Held() const { return held_; }
    void Release();

private:
    unsigned id_ = 0;
    HWND held_ = nullptr;
};

bool IsHeld(HWND window);

// The newest window that keeps this one behind itself and is shown (minimised too); null when none.
HWND NewestHolder(HWND window);

// Something beside the holds enabled windows (the dialog manager enables a box's owner as the box ends):
// every window still held is disabled again.
void KeepHeldWindowsDisabled();

} // namespace tarvolin::platform
