#pragma once

// Boxes that wait for the menus and drags beneath their caller to end: OpenWhenClear, BoxesWaiting.

#include <functional>

namespace tarvolin::platform {

// Runs open, a box's whole life, once no menu of the thread is open and no move or size loop of the system
// runs beneath it (ClearForBox): at once when none does; else each is asked to end, and open runs from a later
// turn of the message loop (a message of its own, which the program's loop or any loop of a box takes), where
// none lies beneath it. Boxes wait in the order they came; open throws nothing once it waits. True when it ran at
// once.
bool OpenWhenClear(std::function<void()> open);

// A box waits to open.
bool BoxesWaiting();

} // namespace tarvolin::platform
