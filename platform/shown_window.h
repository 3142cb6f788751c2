#pragma once

// IsShown: whether the user can see a top-level window of the program.

#include <windows.h>

namespace tarvolin::platform {

// A window that exists, is shown and is not minimised.
inline bool IsShown(HWND window) {
    return window && IsWindow(window) && IsWindowVisible(window) && !IsIconic(window);
}

} // namespace tarvolin::platform
