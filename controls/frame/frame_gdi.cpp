/*
 * Supplies the pens and bar snapshots of the frame and counts those still alive. FramePen counts
 * itself; a snapshot is counted by a holder that lives as long as the last reference to its
 * picture.
 */
#include "controls/frame/frame_gdi.h"

#include <algorithm>
#include <memory>

namespace tarvolin::controls::frame {

namespace {

std::size_t liveObjects = 0; // the user-interface thread's alone

// Holds the picture while the surface shows it; its end is the bitmap's.
struct CountedPicture {
    explicit CountedPicture(forms::PicturePtr held) : picture(std::move(held)) { ++liveObjects; }
    ~CountedPicture() { --liveObjects; }
    CountedPicture(const CountedPicture&) = delete;
    CountedPicture& operator=(const CountedPicture&) = delete;
    forms::PicturePtr picture;
};

} // namespace

std::size_t LiveFrameGdiObjects() noexcept {
    return liveObjects;
}

FramePen::FramePen(HDC dc, long colour) noexcept
    : dc_(dc), pen_(CreatePen(PS_SOLID, 1, static_cast<COLORREF>(colour))) {
    if (!pen_) return;
    ++liveObjects;
    kept_ = SelectObject(dc_, pen_);
}

FramePen::~FramePen() {
    if (!pen_) return;
    // A pen still selected into a DC cannot be deleted, so the former one goes back first.
    if (kept_) SelectObject(dc_, kept_);
    DeleteObject(pen_);
    --liveObjects;
}

forms::PicturePtr SnapshotPicture(HDC dc, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    platform::unique_hbitmap bitmap(CreateCompatibleBitmap(dc, width, height));
    if (!bitmap) return nullptr;
    {
        // The bitmap must be out of this DC before the picture takes it; the block's end sees to
        // that, releasing the selection before the DC.
        platform::unique_hdc target(CreateCompatibleDC(dc));
        platform::SelectedObject selected(target.get(), bitmap.get());
        BitBlt(target.get(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
    }
    forms::PicturePtr picture = forms::Picture::FromBitmap(std::move(bitmap));
    if (!picture) return nullptr;
    auto holder = std::make_shared<CountedPicture>(std::move(picture));
    // The returned pointer addresses the picture but shares ownership of the holder, so the count
    // drops with the last copy.
    return forms::PicturePtr(holder, holder->picture.get());
}

} // namespace tarvolin::controls::frame
