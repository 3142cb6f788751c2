#pragma once

// A modal box ends what the mouse was doing to the windows it disables: EndDragsForBox, EndDragsAfterBox.

#include <windows.h>

namespace tarvolin::platform {

// A modal box of the program opens (box: its window, once the system has made it). The capture ends, and the
// system's move or size loop running beneath the box, which goes on under Wine after losing the mouse and
// would move the window with the pointer once the box is answered, is ended at its next message.
void EndDragsForBox(HWND box);

// A box closes: a loop it interrupted ends at once, before any input reaches it, so that the first click
// after the box does what it says.
void EndDragsAfterBox();

} // namespace tarvolin::platform
