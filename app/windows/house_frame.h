#pragma once

// PutInHouseFrame: a window table's skinned frame in the dialer's house look.

#include "forms/window_definition.h"

namespace tarvolin::app {

// Puts "SkinFrame1" first in the table, over the whole window, with the house look (the grey-to-white
// pair in bar style 5) and the window's own settings on top, and moves every control that sits on the
// window itself into it. Controls inside other containers stay where they are.
void PutInHouseFrame(forms::WindowDefinition& window, forms::PropertyBag ownSettings);

} // namespace tarvolin::app
