/*
 * Shows an icon or a bitmap at its own size over the container's background. Setting one kind
 * releases the other, so at most one is held, and each change asks for a redraw. Settings name a
 * program resource, which is loaded and handed to the matching setter.
 */
#include "forms/intrinsic/image.h"

#include "forms/error.h"

#include "forms/parent_background.h"

namespace tarvolin::forms {

void Image::SetPicture(platform::unique_hicon icon) {
    bitmap_.reset();
    icon_ = std::move(icon);
    Redraw();
}

void Image::SetPicture(platform::unique_hbitmap bitmap) {
    icon_.reset();
    bitmap_ = std::move(bitmap);
    Redraw();
}

void Image::ClearPicture() {
    icon_.reset();
    bitmap_.reset();
    Redraw();
}

void Image::CreateWindowIn(HWND parent, const RECT& pixels) {
    CreatePaintedWindow(L"TarvolinImage", nullptr, parent, pixels);
}

void Image::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE)); // where a container paints nothing
    PaintParentBackground(hWnd(), dc);
    if (icon_) {
        // Zero width and height without DI_DEFAULTSIZE mean the icon's actual size.
        DrawIconEx(dc, 0, 0, icon_.get(), 0, 0, 0, nullptr, DI_NORMAL);
    } else if (bitmap_) {
        BITMAP info{};
        GetObjectW(bitmap_.get(), sizeof info, &info);
        platform::unique_hdc source(CreateCompatibleDC(dc));
        // Declared after the source DC, so it leaves scope before that DC does.
        platform::SelectedObject selected(source.get(), bitmap_.get());
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
}

void Image::ReadProperties(const PropertyBag& settings) {
    const PictureRef picture = settings.ReadPicture(L"Picture");
    if (!picture) return ClearPicture();
    // a resource of the program: an icon at its own size, else a bitmap
    HINSTANCE program = GetModuleHandleW(nullptr);
    const wchar_t* id = MAKEINTRESOURCEW(picture.resourceId);
    // The icon is tried first, so an id that names both kinds gives the icon. Neither load uses
    // LR_SHARED, so the handle is ours to destroy.
    if (HANDLE icon = LoadImageW(program, id, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR))
        return SetPicture(platform::unique_hicon(static_cast<HICON>(icon)));
    if (HANDLE bitmap = LoadImageW(program, id, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))
        return SetPicture(platform::unique_hbitmap(static_cast<HBITMAP>(bitmap)));
    throw RuntimeError(481, L"Invalid picture", L"Picture");
}

} // namespace tarvolin::forms
