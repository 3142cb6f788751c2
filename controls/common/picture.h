#pragma once

#include <windows.h>

#include <memory>

#include "forms/handles.h"

namespace tarvolin::controls {

// A bitmap or an icon, shared by reference as a picture object is: whoever holds it draws it, the
// last holder frees it.
class Picture {
public:
    enum class Kind { Bitmap, Icon };

    static std::shared_ptr<const Picture> FromBitmap(forms::unique_hbitmap bitmap);
    static std::shared_ptr<const Picture> FromIcon(forms::unique_hicon icon);

    Kind GetKind() const { return kind_; }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    HICON Icon() const { return icon_.get(); }
    int Width() const { return size_.cx; }  // pixels
    int Height() const { return size_.cy; }

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

private:
    Picture() = default;

    Kind kind_ = Kind::Bitmap;
    forms::unique_hbitmap bitmap_;
    forms::unique_hicon icon_;
    SIZE size_{};
};

using PictureRefPtr = std::shared_ptr<const Picture>;

} // namespace tarvolin::controls
