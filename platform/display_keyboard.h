#pragma once

// The display's keyboard asked for a window of the program in sight: AskForTheDisplayKeyboard.

#include <windows.h>

namespace tarvolin::platform {

// The active window of the thread, in sight, asks the display for its keyboard again, its focus left where it is.
// Under Wine the X11 driver asks the display for it only as the focus moves to a window: the focus goes away and
// comes back to the window that holds it, which hears nothing of it (no WM_KILLFOCUS, no WM_SETFOCUS), so a press
// on it goes on. A window active with no focus takes the focus itself. Nothing happens for a window not active.
void AskForTheDisplayKeyboard(HWND window);

} // namespace tarvolin::platform
