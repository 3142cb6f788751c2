#pragma once

// The main window's table: ForMainDefinition.

#include "forms/window_definition.h"

namespace tarvolin::app {

// The main window as stored: its own properties, the tab strip with the six pages' controls (stored
// with the empty tab 5 active, so tab k's controls stand (5 - k) bands right of their page places),
// the status bar, the corner frame, the two timers and the five tray pictures.
const forms::WindowDefinition& ForMainDefinition();

} // namespace tarvolin::app
