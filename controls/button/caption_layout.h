#pragma once

#include <windows.h>

namespace tarvolin::controls {

// What the caption and picture layout reads. Sizes in pixels.
struct CaptionLayoutInput {
    int width = 0, height = 0;         // the button's inner size
    int textWidth = 0, textHeight = 0; // the caption measured in the button's font
    bool hasPicture = false;
    int naturalWidth = 0, naturalHeight = 0; // the picture's own size; 0 without one
    long pictureSize = 0;                    // 0 own size, 1 16, 2 24, 3 32 pixels square
    int pictureWidth = 0, pictureHeight = 0; // the size the last layout drew at (kept for other PictureSize values)
    long pictureAlign = 1;                   // 0 to 8
    long captionAlign = 1;                   // 0 left, 1 centred, 2 right
    bool hasAccessKey = false;
    long buttonStyle = 0;
    int state = 0; // ButtonState
};

struct CaptionLayout {
    POINT picture{};                         // where the picture goes
    int pictureWidth = 0, pictureHeight = 0; // its drawn size, shrunk when it does not fit
    RECT caption{};                          // where the caption text is drawn
    bool keepsCaptionRect = true;            // the looks that frame the caption keep the last one
    RECT captionRect{};                      // the widened caption rectangle, when not kept
};

// Places the picture and the caption by PictureAlign and CaptionAlign, with the look's offsets.
CaptionLayout LayOutCaption(const CaptionLayoutInput& in);

} // namespace tarvolin::controls
