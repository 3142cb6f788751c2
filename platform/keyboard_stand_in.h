#pragma once

// The window that holds the keyboard for a menu of a window out of sight: ShowKeyboardStandIn,
// IsKeyboardStandIn, HideKeyboardStandIn.

#include <windows.h>

namespace tarvolin::platform {

// A window of the program the user cannot see (one pixel, all of it clear), shown at the point of the screen: it
// takes the foreground and the display's keyboard for a popup menu of a window out of sight (the main window in
// the tray), as a menu takes no keyboard of its own and the display gives it only to a window it shows. It hides
// itself once another window is active: at once for a window of the program, which asked the display for the
// keyboard as it took it; a while later for another program's, which asks from its own messages, before its
// request the keyboard would go to the screen itself with the stand-in. Null when it cannot be made.
HWND ShowKeyboardStandIn(POINT at);

bool IsKeyboardStandIn(HWND window);

// Hidden now, active or not: nothing is left for it to hold the keyboard for.
void HideKeyboardStandIn();

} // namespace tarvolin::platform
