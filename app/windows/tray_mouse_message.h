#pragma once

// The tray icon's mouse message as the main window's mouse move carries it: TrayMouseMessage.

#include "forms/units.h"

namespace tarvolin::app {

// The mouse message that happened on the tray icon (WM_LBUTTONUP, WM_RBUTTONUP, ...). The shell hands it
// over as the X of a mouse move, which reaches Form_MouseMove in twips held in single precision; divided
// back by the twips per pixel it misses the whole number wherever that is not exact (14.4 at 100 DPI),
// so it is rounded to the nearest pixel, as the pixel it came from was whole.
int TrayMouseMessage(float x, const forms::PixelScale& scale);

} // namespace tarvolin::app
