#pragma once

#include <windows.h>

#include "forms/property_bag.h"

namespace tarvolin::controls {

// An OLE colour: a BGR value 0x00BBGGRR, or a system-colour index with the top bit set.
using forms::OleColor;

inline constexpr OleColor kSystemButtonFace = 0x8000000F;
inline constexpr OleColor kSystemButtonText = 0x80000012;
inline constexpr OleColor kSystemGrayText = 0x80000011;
inline constexpr OleColor kSystemAppWorkspace = 0x8000000C;

// The BGR value of an OLE colour, or -1 when the system cannot translate it (an unknown system
// colour, an invalid value). Callers pass -1 on as a colour.
long OleColorToRgb(OleColor colour, HPALETTE palette = nullptr);

} // namespace tarvolin::controls
