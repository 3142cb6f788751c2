#pragma once

#include <windows.h>

namespace tarvolin::forms {

// Registers the common-control classes a ready-made control needs; cheap to repeat.
void EnsureCommonControls(DWORD classes);

} // namespace tarvolin::forms
