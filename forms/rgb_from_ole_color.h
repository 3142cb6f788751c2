#pragma once

#include <windows.h>

#include "forms/property_bag.h"

namespace tarvolin::forms {

// An OLE colour as the run time paints it: a BGR value 0x00BBGGRR, or with the top bit set a
// system-colour index. CLR_INVALID for an index the system does not know or any other value.
COLORREF RgbFromOleColor(OleColor oleColor);

} // namespace tarvolin::forms
