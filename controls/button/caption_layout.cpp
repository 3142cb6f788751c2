/*
 * Works out where a button's picture and caption go, from the input alone and with no state kept
 * between calls. The picture's size is chosen first, then both are placed by PictureAlign, the
 * picture is shrunk if it does not fit, and CaptionAlign moves the caption and sometimes the
 * picture. Last come the shifts for the access key and the look, and the rectangles for the
 * caller. The order matters, as each step starts from the positions the one before left. The
 * examples below take a width of 100, a height of 60, a 16 pixel picture and a caption of 40 by
 * 14.
 */
#include "controls/button/caption_layout.h"

#include <algorithm>

namespace tarvolin::controls {

namespace {

// PictureAlign's nine places and CaptionAlign's three, as the properties number them.
enum class PictureAlign : long {
    // The order gives the values 0 to 8, and AlignCaption tests Centre to BelowCaption as one
    // range, so a new place cannot simply be put in between.
    LeftEdge,
    LeftOfCaption,
    RightEdge,
    RightOfCaption,
    Centre,
    TopEdge,
    AboveCaption,
    BottomEdge,
    BelowCaption
};
enum class CaptionAlign : long { Left, Centred, Right };

struct Placement {
    int px = 0, py = 0; // the picture
    int cx = 0, cy = 0; // the caption
};

// The size the picture is drawn at by PictureSize; another value keeps the last layout's.
SIZE PictureSizeOf(const CaptionLayoutInput& in) {
    switch (in.pictureSize) {
    case 0: return {in.naturalWidth, in.naturalHeight};
    case 1: return {16, 16};
    case 2: return {24, 24};
    case 3: return {32, 32};
    default: return {in.pictureWidth, in.pictureHeight};
    }
}

// Picture and caption as PictureAlign places them, the picture kept off the top and left edges.
Placement PlaceByPicture(const CaptionLayoutInput& in, SIZE picture) {
    const int W = in.width, H = in.height, tw = in.textWidth, th = in.textHeight;
    const int picW = picture.cx, picH = picture.cy;
    const int centredX = W / 2 - tw / 2;
    const int middleY = H / 2 - th / 2;
    Placement at;
    // A value outside 0 to 8 matches no case: all positions stay 0, and the picture ends at 1, 1.
    switch (static_cast<PictureAlign>(in.pictureAlign)) {
    case PictureAlign::LeftEdge:
        // The caption is centred and pushed right by half the picture, 30 + 8 = 38, but starts no
        // nearer than 4 pixels after the picture: a caption 80 wide would get 18 and takes 24.
        at = {4, (H - picH) / 2, std::max(centredX + picW / 2, picW + 8), middleY};
        break;
    case PictureAlign::LeftOfCaption:
        // The pair is centred as a group: the picture goes from 22 to 38 and the caption starts at
        // 41, 3 pixels on.
        at = {std::max((W - (picW + tw)) / 2, 4), (H - picH) / 2, std::max(centredX + picW / 2 + 3, picW + 8),
              middleY};
        break;
    case PictureAlign::RightEdge:
        at = {W - picW - 4, (H - picH) / 2, W - tw - 4 - picW, middleY};
        break;
    case PictureAlign::RightOfCaption:
        at = {std::min((W - picW + tw) / 2, W - picW - 4), (H - picH) / 2, centredX - picW / 2 - 3, middleY};
        if (at.cx < 0) at.cx = W - tw - 4 - picW;
        break;
    case PictureAlign::Centre:
        at = {(W - picW) / 2, (H - picH) / 2, centredX, middleY};
        break;
    case PictureAlign::TopEdge:
        at = {(W - picW) / 2, 4, centredX, picH / 2 + H / 2 - th / 2 + 2};
        break;
    case PictureAlign::AboveCaption:
        // The picture goes from 15 to 31 and the caption starts at 33, half a picture and 2 pixels
        // below its middle place of 23. BelowCaption mirrors this.
        at = {(W - picW) / 2, std::max((H - (th + picH)) / 2, 4), centredX, picH / 2 + H / 2 - th / 2 + 2};
        break;
    case PictureAlign::BottomEdge:
        at = {(W - picW) / 2, H - picH - 4, centredX, H / 2 - picH / 2 - th / 2 - 2};
        break;
    case PictureAlign::BelowCaption:
        at = {(W - picW) / 2, std::min((H - picH + th) / 2, H - picH - 4), centredX, H / 2 - picH / 2 - th / 2 - 2};
        break;
    }
    // A picture larger than the button gets a negative place: 32 pixels centred in a width of 20
    // gives -6, raised to 1.
    at.px = std::max(at.px, 1);
    at.py = std::max(at.py, 1);
    return at;
}

// CaptionAlign then moves the caption, and with some picture places the picture too.
void AlignCaption(const CaptionLayoutInput& in, SIZE picture, Placement& at) {
    const int W = in.width, tw = in.textWidth;
    const int picW = picture.cx;
    const int centredX = W / 2 - tw / 2;
    const int placedX = at.cx; // the caption's place before the alignment
    const auto pictureAlign = static_cast<PictureAlign>(in.pictureAlign);
    // In these places the picture is centred across the width, so the caption can move sideways
    // while the picture stays.
    const bool pastCentre = in.pictureAlign >= static_cast<long>(PictureAlign::Centre) &&
                            in.pictureAlign <= static_cast<long>(PictureAlign::BelowCaption);
    // A fixed PictureSize gives a size even without a picture, and PlaceByPicture may have made
    // room for it; the caption's height is therefore centred afresh and the picture's place reset.
    if (!in.hasPicture) {
        switch (static_cast<CaptionAlign>(in.captionAlign)) {
        case CaptionAlign::Left: at.cx = 4; break;
        case CaptionAlign::Centred: at.cx = centredX; break;
        case CaptionAlign::Right: at.cx = W - tw - 4; break;
        }
        at.cy = in.height / 2 - in.textHeight / 2;
        at.px = at.py = 0;
        return;
    }
    switch (static_cast<CaptionAlign>(in.captionAlign)) {
    case CaptionAlign::Left:
        if (pastCentre) {
            at.cx = 4;
            break;
        }
        switch (pictureAlign) {
        case PictureAlign::LeftEdge: at.cx = picW + 8; break;
        case PictureAlign::LeftOfCaption:
            at.cx = picW + 8;
            at.px = 4;
            break;
        case PictureAlign::RightEdge:
            // The caption was placed to end where the picture begins, here at 40, and moves left
            // to 4. A caption 80 wide was placed at 0 and stays there, as moving it to 4 would run
            // it into the picture.
            if (placedX >= 4) at.cx = 4;
            break;
        case PictureAlign::RightOfCaption:
            at.cx = 4;
            at.px = tw + 4;
            break;
        default: break;
        }
        break;
    case CaptionAlign::Centred:
        // The other places already have the caption at or around the centre. A negative place
        // means the caption is too wide to fit beside the picture, and it keeps that place.
        if (pictureAlign == PictureAlign::RightEdge) at.cx = placedX >= 0 ? centredX : W - tw - 4 - picW;
        break;
    case CaptionAlign::Right:
        if (pastCentre) {
            at.cx = W - tw - 4;
            break;
        }
        switch (pictureAlign) {
        // The caption ends 4 pixels from the right edge, at 56 here, but never starts before the
        // picture's end at 20.
        case PictureAlign::LeftEdge: at.cx = std::max(W - tw - 4, picW + 4); break;
        case PictureAlign::LeftOfCaption:
            at.cx = W - tw - 4;
            at.px = at.cx - picW - 4;
            break;
        case PictureAlign::RightEdge: at.cx = W - tw - 4 - picW; break;
        case PictureAlign::RightOfCaption:
            at.cx = W - tw - 4 - picW;
            at.px = W - picW - 4;
            break;
        default: break;
        }
        break;
    }
}

} // namespace

CaptionLayout LayOutCaption(const CaptionLayoutInput& in) {
    SIZE picture = PictureSizeOf(in);
    Placement at = PlaceByPicture(in, picture);
    // Done between the two placements: the position comes from the full size, while AlignCaption
    // works with the shrunk width. The 32 pixel picture at 1 in a width of 20 becomes 12 wide.
    if (in.width < at.px + picture.cx) picture.cx = in.width - 8;
    if (in.height < at.py + picture.cy) picture.cy = in.height - 4;
    AlignCaption(in, picture, at);
    if (in.hasAccessKey) at.cx += 3;

    const bool pressed = in.state == 2;
    const long style = in.buttonStyle;
    const bool sinks = style == 0 || style == 1 || style == 3 || style == 8;
    if (sinks && pressed) {
        at.px += 1, at.py += 1;
    } else if (style == 5) {
        // Style 5 stands raised by 1 pixel and moves 3 when pressed. This follows the clamp to 1,
        // so the picture can reach 0.
        at.px += pressed ? 2 : -1;
        at.py += pressed ? 2 : -1;
    }

    const int cx = at.cx, cy = at.cy, tw = in.textWidth, th = in.textHeight;
    CaptionLayout out;
    const RECT plain{cx, cy, cx + tw, cy + th};
    if (sinks) {
        out.caption = pressed ? RECT{cx + 1, cy + 1, cx + tw + 1, cy + th + 1} : plain;
    } else if (style == 5) {
        // Left and right move 3 pixels on a press, as the picture does, from -2 to +1. The pressed
        // rectangle is one pixel less tall, its top moving by 2 and its bottom by 1.
        out.caption =
            pressed ? RECT{cx + 1, cy + 2, cx + tw + 1, cy + th + 1} : RECT{cx - 2, cy - 2, cx + tw - 2, cy + th - 2};
    } else if (style == 14) {
        out.caption = RECT{cx, cy - 1, cx + tw, cy + th - 1};
    } else {
        out.caption = plain;
    }
    // Otherwise captionRect stays empty and keepsCaptionRect true, so the caller must test the
    // flag before using the rectangle. A caption from 30 to 70 gives 28 to 71.
    if (!pressed && style != 5 && style != 14) {
        out.keepsCaptionRect = false;
        out.captionRect = RECT{cx - 2, cy, cx + tw + 1, cy + th + 1};
    }

    out.picture = POINT{at.px, at.py};
    // The size as drawn, which the caller can pass in again as pictureWidth and pictureHeight for
    // a PictureSize outside 0 to 3.
    out.pictureWidth = picture.cx;
    out.pictureHeight = picture.cy;
    return out;
}

} // namespace tarvolin::controls
