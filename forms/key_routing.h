#pragma once

#include <windows.h>

namespace tarvolin::forms {

// One message of the thread's queue as every loop of the program handles it: a system dialog's keys to the
// dialog manager, a form's keys first (Tab and Shift+Tab move the focus inside the form, Alt with a
// character goes to its access keys, a typed character to a form that previews keys), then translated and
// dispatched. Only the program's own loops route keys: inside a menu or the system's move loop the keys
// belong to that loop.
void DispatchQueued(const MSG& msg);

} // namespace tarvolin::forms
