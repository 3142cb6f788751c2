#include "controls/button/caption_layout.h"

#include <algorithm>

namespace tarvolin::controls {

CaptionLayout LayOutCaption(const CaptionLayoutInput& in) {
    const int W = in.width, H = in.height, tw = in.textWidth, th = in.textHeight;
    CaptionLayout out;

    int picW = in.pictureWidth, picH = in.pictureHeight;
    switch (in.pictureSize) {
    case 0:
        picW = in.naturalWidth;
        picH = in.naturalHeight;
        break;
    case 1:
        picW = picH = 16;
        break;
    case 2:
        picW = picH = 24;
        break;
    case 3:
        picW = picH = 32;
        break;
    default:
        break;
    }

    int px = 0, py = 0, cx = 0, cy = 0;
    const int centredX = W / 2 - tw / 2;
    const int middleY = H / 2 - th / 2;
    switch (in.pictureAlign) {
    case 0: // left edge
        px = 4;
        py = (H - picH) / 2;
        cx = std::max(centredX + picW / 2, picW + 8);
        cy = middleY;
        break;
    case 1: // left of the centred caption
        px = std::max((W - (picW + tw)) / 2, 4);
        py = (H - picH) / 2;
        cx = std::max(centredX + picW / 2 + 3, picW + 8);
        cy = middleY;
        break;
    case 2: // right edge
        px = W - picW - 4;
        py = (H - picH) / 2;
        cx = W - tw - 4 - picW;
        cy = middleY;
        break;
    case 3: // right of the centred caption
        px = std::min((W - picW + tw) / 2, W - picW - 4);
        py = (H - picH) / 2;
        cx = centredX - picW / 2 - 3;
        if (cx < 0) cx = W - tw - 4 - picW;
        cy = middleY;
        break;
    case 4: // centre
        px = (W - picW) / 2;
        py = (H - picH) / 2;
        cx = centredX;
        cy = middleY;
        break;
    case 5: // top edge
        px = (W - picW) / 2;
        py = 4;
        cx = centredX;
        cy = picH / 2 + H / 2 - th / 2 + 2;
        break;
    case 6: // above the centred caption
        px = (W - picW) / 2;
        py = std::max((H - (th + picH)) / 2, 4);
        cx = centredX;
        cy = picH / 2 + H / 2 - th / 2 + 2;
        break;
    case 7: // bottom edge
        px = (W - picW) / 2;
        py = H - picH - 4;
        cx = centredX;
        cy = H / 2 - picH / 2 - th / 2 - 2;
        break;
    case 8: // below the centred caption
        px = (W - picW) / 2;
        py = std::min((H - picH + th) / 2, H - picH - 4);
        cx = centredX;
        cy = H / 2 - picH / 2 - th / 2 - 2;
        break;
    default:
        break;
    }
    px = std::max(px, 1);
    py = std::max(py, 1);

    if (W < px + picW) picW = W - 8;
    if (H < py + picH) picH = H - 4;

    const int placedX = cx; // the caption's place before the alignment below
    if (!in.hasPicture) {
        switch (in.captionAlign) {
        case 0:
            cx = 4;
            break;
        case 1:
            cx = centredX;
            break;
        case 2:
            cx = W - tw - 4;
            break;
        default:
            break;
        }
        cy = middleY;
        px = py = 0;
    } else if (in.captionAlign == 0) {
        switch (in.pictureAlign) {
        case 0:
            cx = picW + 8;
            break;
        case 1:
            cx = picW + 8;
            px = 4;
            break;
        case 2:
            if (placedX >= 4) cx = 4;
            break;
        case 3:
            cx = 4;
            px = tw + 4;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            cx = 4;
            break;
        default:
            break;
        }
    } else if (in.captionAlign == 1) {
        if (in.pictureAlign == 2) cx = placedX >= 0 ? centredX : W - tw - 4 - picW;
    } else if (in.captionAlign == 2) {
        switch (in.pictureAlign) {
        case 0:
            cx = std::max(W - tw - 4, picW + 4);
            break;
        case 1:
            cx = W - tw - 4;
            px = cx - picW - 4;
            break;
        case 2:
            cx = W - tw - 4 - picW;
            break;
        case 3:
            cx = W - tw - 4 - picW;
            px = W - picW - 4;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            cx = W - tw - 4;
            break;
        default:
            break;
        }
    }

    if (in.hasAccessKey) cx += 3;

    const bool pressed = in.state == 2;
    const long style = in.buttonStyle;
    const bool sinks = style == 0 || style == 1 || style == 3 || style == 8;
    if (sinks && pressed) {
        px += 1, py += 1;
    } else if (style == 5) {
        px += pressed ? 2 : -1;
        py += pressed ? 2 : -1;
    }

    const RECT plain{cx, cy, cx + tw, cy + th};
    if (sinks) {
        out.caption = pressed ? RECT{cx + 1, cy + 1, cx + tw + 1, cy + th + 1} : plain;
    } else if (style == 5) {
        out.caption =
            pressed ? RECT{cx + 1, cy + 2, cx + tw + 1, cy + th + 1} : RECT{cx - 2, cy - 2, cx + tw - 2, cy + th - 2};
    } else if (style == 14) {
        out.caption = RECT{cx, cy - 1, cx + tw, cy + th - 1};
    } else {
        out.caption = plain;
    }
    if (!pressed && style != 5 && style != 14) {
        out.keepsCaptionRect = false;
        out.captionRect = RECT{cx - 2, cy, cx + tw + 1, cy + th + 1};
    }

    out.picture = POINT{px, py};
    out.pictureWidth = picW;
    out.pictureHeight = picH;
    return out;
}

} // namespace tarvolin::controls
