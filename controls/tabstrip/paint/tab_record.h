#pragma once

#include <windows.h>

#include <string>

#include "forms/property_bag.h"

namespace tarvolin::controls {

// One tab. The painters store the two rectangles (client pixels) at every paint; the hit tests,
// close boxes and marks work from them until the next one.
struct TabRecord {
    RECT CloseBoxRect{};
    std::wstring CaptionText; // as set, "&" marks included
    RECT TabRect{};
    bool IsEnabled = true;
    long AccessKeyCode = 0; // upper case; 0 for none
    forms::PictureRef TabImage;
};

} // namespace tarvolin::controls
