#include "forms/intrinsic/image.h"

#include "forms/intrinsic/parent_background.h"

namespace tarvolin::forms {

void Image::SetPicture(unique_hicon icon) {
    bitmap_.reset();
    icon_ = std::move(icon);
    Redraw();
}

void Image::SetPicture(unique_hbitmap bitmap) {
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
        DrawIconEx(dc, 0, 0, icon_.get(), 0, 0, 0, nullptr, DI_NORMAL);
    } else if (bitmap_) {
        BITMAP info{};
        GetObjectW(bitmap_.get(), sizeof info, &info);
        unique_hdc source(CreateCompatibleDC(dc));
        SelectedObject selected(source.get(), bitmap_.get());
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
}

} // namespace tarvolin::forms
