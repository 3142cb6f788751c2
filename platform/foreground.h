#pragma once

// Handing a window of the program the foreground and the keyboard: TakeForeground, TakeForegroundAgainSoon.

#include <windows.h>

#include <functional>

namespace tarvolin::platform {

// The foreground and the keyboard to the window: the keyboard follows a change of focus to the window itself
// (Wine's X11 driver moves the X focus only then), and its control takes the focus back.
void TakeForeground(HWND window);

// The click that brought a window forward (on the tray icon) gave the foreground to the shell, and under Wine
// the news of it may still be on its way to this thread, to hand the foreground to the desktop once it
// arrives: the window that `front` names then takes it again once the messages pending now have run. One take
// waits at a time; the latest call says whom it asks.
void TakeForegroundAgainSoon(std::function<HWND()> front);

} // namespace tarvolin::platform
