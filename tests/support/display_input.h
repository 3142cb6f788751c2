#pragma once

// The display's own input, as the user's mouse and keyboard give it, and where its keyboard goes: DisplayClick,
// DisplayKey, DisplayFocusOn.

#include <windows.h>

namespace tarvolin::test {

// The X server's own input (XTEST, through the harness's xdotool): it reaches the window that the display
// points at or gives its keyboard to, the shell's tray and other programs included, and the program learns of
// it as of the user's, by the display's news. The input queue of screen.h reaches only what the system's
// foreground holds, past the display. Each call answers whether xdotool ran and took the input.

// The pointer moved to the point of the screen, and the button (1 left, 3 right) pressed and released there.
bool DisplayClick(POINT at, int button = 1);
// A key pressed and released, named as xdotool names it: "Tab", "Return", "Escape", "alt+F4".
bool DisplayKey(const char* key);
// Whether the display gives its keyboard to the top-level window (of any process): its keys go there, whatever
// the system's foreground says.
bool DisplayFocusOn(HWND window);

} // namespace tarvolin::test
