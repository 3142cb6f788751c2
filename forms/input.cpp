/*
 * Translates the system's key and mouse codes into the bit values of MouseButton and ShiftMask,
 * which can be added together. The flags are mapped one by one because the numbers differ:
 * MK_MBUTTON is 16, kMiddleButton 4.
 */
#include "forms/input.h"

namespace tarvolin::forms {

int ShiftState() {
    int shift = 0;
    // A key that is down sets the top bit, which makes the result negative; the low bit is just
    // the toggle state.
    if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
    return shift;
}

int ButtonsFromKeyFlags(WPARAM flags) {
    int buttons = 0;
    if (flags & MK_LBUTTON) buttons |= kLeftButton;
    if (flags & MK_RBUTTON) buttons |= kRightButton;
    if (flags & MK_MBUTTON) buttons |= kMiddleButton;
    return buttons;
}

int ButtonOfMessage(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK: return kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK: return kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return kMiddleButton;
    default: return 0;
    }
}

} // namespace tarvolin::forms
