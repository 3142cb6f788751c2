#pragma once

#include <windows.h>

namespace tarvolin::controls {

// An OLE colour: a BGR value 0x00BBGGRR, or a system-colour index with the top bit set.
using OleColor = long;

inline constexpr OleColor kSystemButtonFace = static_cast<OleColor>(0x8000000F);
inline constexpr OleColor kSystemButtonText = static_cast<OleColor>(0x80000012);
inline constexpr OleColor kSystemGrayText = static_cast<OleColor>(0x80000011);
inline constexpr OleColor kSystemAppWorkspace = static_cast<OleColor>(0x8000000C);

// The BGR value of an OLE colour, or -1 when the system cannot translate it (an unknown system
// colour, an invalid value). Callers pass -1 on as a colour.
long OleColorToRgb(OleColor colour, HPALETTE palette = nullptr);

} // namespace tarvolin::controls
