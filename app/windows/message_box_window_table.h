#pragma once

// The themed message box's table: ForMsgxDefinition.

#include "forms/window_definition.h"

namespace tarvolin::app {

// The top of the buttons' row in the stored layout.
inline constexpr double kMsgxButtonTop = 1680;

// The themed message box as stored: three buttons, the prompt and the nine tiles of its picture.
const forms::WindowDefinition& ForMsgxDefinition();

} // namespace tarvolin::app
