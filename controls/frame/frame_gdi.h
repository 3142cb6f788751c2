#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/handles.h"
#include "forms/picture.h"

namespace tarvolin::controls::frame {

// GDI objects that the frame's own drawing has made and not yet deleted: the pens of its kit and the
// persistent bar picture. Repaints must leave it where it was; tests read it for that.
std::size_t LiveFrameGdiObjects() noexcept;

// A solid one-pixel pen selected into a DC for the life of the object, then put back and deleted.
class FramePen {
public:
    FramePen(HDC dc, long colour) noexcept;
    ~FramePen();
    FramePen(const FramePen&) = delete;
    FramePen& operator=(const FramePen&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ kept_ = nullptr;
};

// The image of a DC's first width x height pixels as a picture, counted until the picture goes.
forms::PicturePtr SnapshotPicture(HDC dc, int width, int height);

} // namespace tarvolin::controls::frame
