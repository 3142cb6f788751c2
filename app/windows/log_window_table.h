#pragma once

// The usage-log window's table: ForNameDefinition.

#include "forms/window_definition.h"

namespace tarvolin::app {

// The usage-log window as stored: the grid, the filter panel with its three boxes, the button panel
// and the status bar.
const forms::WindowDefinition& ForNameDefinition();

} // namespace tarvolin::app
