#pragma once

#include <windows.h>

#include <memory>

#include "forms/handles.h"

namespace tarvolin::controls {

// A bitmap or an icon, shared by reference as a picture object is: whoever holds it draws it, the
// last holder frees it.
class Picture {
public:
    enum class Type { Bitmap, Icon };

    static std::shared_ptr<const Picture> FromBitmap(forms::unique_hbitmap bitmap);
    static std::shared_ptr<const Picture> FromIcon(forms::unique_hicon icon);

    Type GetType() const { return type_; }
    HANDLE Handle() const { return type_ == Type::Bitmap ? static_cast<HANDLE>(bitmap_.get()) : icon_.get(); }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    HICON Icon() const { return icon_.get(); }
    // The picture's own size in pixels.
    SIZE Size() const { return size_; }

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

private:
    Picture() = default;

    Type type_ = Type::Bitmap;
    forms::unique_hbitmap bitmap_;
    forms::unique_hicon icon_;
    SIZE size_{};
};

using PictureRef = std::shared_ptr<const Picture>;

} // namespace tarvolin::controls
