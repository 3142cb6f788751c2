#pragma once

#include <windows.h>

#include <memory>

#include "platform/handles.h"
#include "forms/property_bag.h"

namespace tarvolin::forms {

// A picture object: a bitmap or an icon the picture owns, shared by reference.
class Picture {
public:
    enum class Kind { Bitmap, Icon };

    static std::shared_ptr<const Picture> FromBitmap(platform::unique_hbitmap bitmap);
    static std::shared_ptr<const Picture> FromIcon(platform::unique_hicon icon);
    // A resource of the program by number, a bitmap or else an icon; null for none or a missing one.
    static std::shared_ptr<const Picture> Load(PictureRef picture);

    Kind GetKind() const { return kind_; }
    HBITMAP Bitmap() const { return bitmap_.get(); }
    HICON Icon() const { return icon_.get(); }
    int Width() const { return width_; }  // pixels
    int Height() const { return height_; }
    // At its own size, top left at (x, y).
    void Draw(HDC dc, int x, int y) const;

private:
    Picture() = default;
    Kind kind_ = Kind::Bitmap;
    platform::unique_hbitmap bitmap_;
    platform::unique_hicon icon_;
    int width_ = 0;
    int height_ = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace tarvolin::forms
