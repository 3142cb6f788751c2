#pragma once

// The hand entry's window table: ForAddsDefinition.

#include "forms/window_definition.h"

namespace tarvolin::app {

// The hand entry as stored: the start date and time, the duration, the end kind, the traffic and two buttons.
const forms::WindowDefinition& ForAddsDefinition();

} // namespace tarvolin::app
