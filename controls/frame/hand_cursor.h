#pragma once

#include <windows.h>

#include "forms/handles.h"

namespace tarvolin::controls::frame {

using unique_hcursor = forms::UniqueHandle<forms::NullTraits<HCURSOR, &DestroyCursor>>;

// The frame's own 32 x 32 pointing hand, its hot spot at the fingertip (12, 1); null when the system
// makes no cursor.
unique_hcursor MakePointingHand();

} // namespace tarvolin::controls::frame
