#pragma once

#include <windows.h>

#include "platform/handles.h"

namespace tarvolin::controls::frame {

// The frame's own 32 x 32 pointing hand, its hot spot at the fingertip (12, 1); null when the system
// makes no cursor.
platform::unique_hcursor MakePointingHand();

} // namespace tarvolin::controls::frame
