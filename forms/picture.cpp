/*
 * Wraps a bitmap or an icon in a shared, read-only object that owns the handle and knows its size
 * in pixels. Load finds a resource and hands it to the matching factory, which measures it before
 * taking the handle over; Draw then picks the call by kind.
 */
#include "forms/picture.h"

namespace tarvolin::forms {

std::shared_ptr<const Picture> Picture::FromBitmap(platform::unique_hbitmap bitmap) {
    if (!bitmap) return nullptr;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof info, &info);
    std::shared_ptr<Picture> picture(new Picture);
    picture->kind_ = Kind::Bitmap;
    picture->width_ = info.bmWidth;
    // A negative height would mark top-down rows; only the size matters here.
    picture->height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    picture->bitmap_ = std::move(bitmap);
    return picture;
}

std::shared_ptr<const Picture> Picture::FromIcon(platform::unique_hicon icon) {
    if (!icon) return nullptr;
    std::shared_ptr<Picture> picture(new Picture);
    picture->kind_ = Kind::Icon;
    ICONINFO info{};
    if (GetIconInfo(icon.get(), &info)) {
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        picture->width_ = mask.bmWidth;
        picture->height_ = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;  // a mono icon's mask holds both halves
        // GetIconInfo hands out fresh copies of both bitmaps, which would leak if not deleted
        // here.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    picture->icon_ = std::move(icon);
    return picture;
}

std::shared_ptr<const Picture> Picture::Load(PictureRef ref) {
    if (!ref) return nullptr;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const wchar_t* name = MAKEINTRESOURCEW(ref.resourceId);
    if (HANDLE bitmap = LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))
        return FromBitmap(platform::unique_hbitmap(static_cast<HBITMAP>(bitmap)));
    // Reached only when no bitmap has this id.
    if (HANDLE icon = LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))
        return FromIcon(platform::unique_hicon(static_cast<HICON>(icon)));
    return nullptr;
}

void Picture::Draw(HDC dc, int x, int y) const {
    if (kind_ == Kind::Icon) {
        DrawIconEx(dc, x, y, icon_.get(), width_, height_, 0, nullptr, DI_NORMAL);
        return;
    }
    platform::unique_hdc source(CreateCompatibleDC(dc));
    // Declared after the DC, so the bitmap is deselected before the DC goes away.
    platform::SelectedObject selected(source.get(), bitmap_.get());
    BitBlt(dc, x, y, width_, height_, source.get(), 0, 0, SRCCOPY);
}

} // namespace tarvolin::forms
