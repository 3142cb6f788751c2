#pragma once

#include <windows.h>

namespace tarvolin::forms {

// Mouse buttons and modifier keys in the run time's shape.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// Shift 1, Ctrl 2 and Alt 4 added together, as the keyboard stands now.
int ShiftState();
// The buttons held, from the MK_ flags of a mouse message.
int ButtonsFromKeyFlags(WPARAM flags);
// The button a WM_xBUTTONDOWN/UP/DBLCLK message is about; 0 for any other message.
int ButtonOfMessage(UINT msg);

} // namespace tarvolin::forms
