#pragma once

#include <windows.h>

namespace tarvolin::forms {

class ControlContainer;

// The window that Tab (forward) or Shift+Tab moves the focus to from `from` (the focus, or null for the
// first or last stop), or null when there is none. Stops follow the order the controls were made in, each
// container's own controls where the container stands, whatever way their windows stack; a window that
// holds controls (WS_EX_CONTROLPARENT) is passed through rather than stopped at, as the dialog manager
// does. A stop is a visible, enabled window with WS_TABSTOP, in visible, enabled containers.
HWND NextTabStop(const ControlContainer& root, HWND from, bool forward);

} // namespace tarvolin::forms
