#pragma once

#include <windows.h>

namespace tarvolin::forms {

class ControlContainer;

// The window that Tab (forward) or Shift+Tab moves the focus to from `from` (the focus, or null for the
// first or last stop), or null when there is none. Stops follow the order the controls were made in, each
// container's own controls right after the container, whatever way their windows stack. A stop is a
// visible, enabled window with WS_TABSTOP, in visible, enabled containers, that stands in sight
// (`InSight`): a control moved out of its container's client area is passed over. A container that takes
// the focus itself (a tab strip) is a stop of its own before its controls; one that does not (a frame)
// is only passed through.
HWND NextTabStop(const ControlContainer& root, HWND from, bool forward);

} // namespace tarvolin::forms
