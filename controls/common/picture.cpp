/*
 * Takes over a bitmap or icon handle and measures it once, so that later size queries need no GDI
 * call.
 */
#include "controls/common/picture.h"

namespace tarvolin::controls {

std::shared_ptr<const Picture> Picture::FromBitmap(forms::unique_hbitmap bitmap) {
    if (!bitmap) return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    BITMAP measure{};
    // A failed measurement leaves the size at 0 x 0; the picture is still returned.
    if (GetObject(bitmap.get(), sizeof measure, &measure)) picture->size_ = {measure.bmWidth, measure.bmHeight};
    picture->kind_ = Kind::Bitmap;
    picture->bitmap_ = std::move(bitmap);
    return picture;
}

std::shared_ptr<const Picture> Picture::FromIcon(forms::unique_hicon icon) {
    if (!icon) return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    ICONINFO info{};
    if (GetIconInfo(icon.get(), &info)) {
        forms::unique_hbitmap colour(info.hbmColor), mask(info.hbmMask);  // copies made for the call
        BITMAP measure{};
        // An icon without a colour bitmap stacks its two masks in one, so a 32 x 64 mask means a
        // 32 x 32 icon.
        if (GetObject(mask.get(), sizeof measure, &measure))
            picture->size_ = {measure.bmWidth, colour ? measure.bmHeight : measure.bmHeight / 2};
    }
    picture->kind_ = Kind::Icon;
    picture->icon_ = std::move(icon);
    return picture;
}

} // namespace tarvolin::controls
