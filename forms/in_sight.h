#pragma once

#include <windows.h>

namespace tarvolin::forms {

// Whether a window stands where its form shows it: it and each window it lies in, up to the form, are
// visible, and some part of it lies inside the client area of every one of them and of the form (a
// minimised form's client area does not count). A window wholly outside that area, whatever put it
// there, is out of the user's sight: it takes no focus, key or access key.
bool InSight(HWND window);

} // namespace tarvolin::forms
