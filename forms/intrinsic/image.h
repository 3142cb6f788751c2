#pragma once

#include <windows.h>

#include "forms/intrinsic/painted_control.h"
#include "platform/handles.h"

namespace tarvolin::forms {

// Holds a picture (an icon or a bitmap) and shows it at its own size from the top left corner, over
// what its container paints. An invisible image only keeps its picture, such as a tray icon.
class Image : public PaintedControl {
public:
    void SetPicture(platform::unique_hicon icon);
    void SetPicture(platform::unique_hbitmap bitmap);
    void ClearPicture();
    // The picture's handles; null when it holds none of that kind.
    HICON PictureIcon() const { return icon_.get(); }
    HBITMAP PictureBitmap() const { return bitmap_.get(); }

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    void ReadProperties(const PropertyBag& settings) override;
    void Paint(HDC dc, const RECT& client) override;

private:
    platform::unique_hicon icon_;
    platform::unique_hbitmap bitmap_;
};

} // namespace tarvolin::forms
