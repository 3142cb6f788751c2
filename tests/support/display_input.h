#pragma once

// The display's own input, as the user's mouse and keyboard give it, and where its keyboard goes: DisplayClick,
// DisplayKey, DisplayPressAt, DisplayMoveTo, DisplayRelease, DisplayPointerFree, DisplayFocusOn, DisplayFocusOnOneOf,
// DisplayStacks, DisplayPlaces.

#include <windows.h>

#include <vector>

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
// The same for whichever of the windows it is (a program's windows, read at once).
bool DisplayFocusOnOneOf(const std::vector<HWND>& windows);

// Whether the display stacks the top-level windows (of any process) in this order, the first on top: what the
// screen shows of each where they overlap, whatever the system's own order says.
bool DisplayStacks(const std::vector<HWND>& topFirst);
// Whether the display shows the top-level window (of any process) at this place of the screen, whole.
bool DisplayPlaces(HWND window, const RECT& place);

// A drag one step at a time: the pointer moved to the point and the left button pressed there, moved with the
// button held, and let go where the pointer is.
bool DisplayPressAt(POINT at);
bool DisplayMoveTo(POINT to);
bool DisplayRelease();

// Whether another client of the display may grab the pointer now: none is refused while the program's menu
// or the system's move loop holds it (a small Xlib call of the display's own, through the harness's python3).
bool DisplayPointerFree();

} // namespace tarvolin::test
