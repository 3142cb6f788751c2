#pragma once

// What a box of the program ends before it takes the mouse: ClearForBox, EndDragsForBox, EndDragsAfterBox.

#include <windows.h>

namespace tarvolin::platform {

// A box of the program is to open: a date picker's calendar dropped down closes, any menu of the thread is closed
// and any move or size loop of the system ended. The calendar closes at once; the menu and the loop end only once
// the code running beneath them (a tick inside the loop, the caller) has returned: true when none was under way,
// so the box may open now; false when one was, and the box is to open from a later turn of the message loop,
// which none of them lies beneath (OpenWhenClear).
bool ClearForBox();

// A modal box of the program opens (box: its window, once the system has made it). A capture held outside the
// box ends (a grip's resize, a pressed caption button), and a move or size loop that still lies beneath the box
// (one that could not wait for it) ends at its next message once the box has closed.
void EndDragsForBox(HWND box);

// A box closes: a loop it interrupted ends at once, before any input reaches it, so that the first click
// after the box does what it says.
void EndDragsAfterBox();

} // namespace tarvolin::platform
