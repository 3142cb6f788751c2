/*
 * Checks how an Image draws its picture and which kind of picture it holds. Controls are rendered
 * into memory and single pixels compared, so nothing has to be read from the screen.
 */
#include "forms/intrinsic/frame.h"
#include "forms/intrinsic/image.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/pixels.h"

namespace tarvolin::forms {
namespace {

using ImageTest = ControlsTest;

COLORREF PixelShown(const Control& control, int x, int y) {
    RECT client;
    GetClientRect(control.hWnd(), &client);
    test::MemoryBitmap bitmap(client.right, client.bottom);
    SendMessageW(control.hWnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    return bitmap.Pixel(x, y);
}

// The bitmap is made to match the screen's DC because a new memory DC holds a monochrome bitmap,
// and one made to match that would lose the colour.
platform::unique_hbitmap FilledBitmap(int size, COLORREF color) {
    HDC screen = GetDC(nullptr);
    platform::unique_hbitmap bitmap(CreateCompatibleBitmap(screen, size, size));
    ReleaseDC(nullptr, screen);
    platform::unique_hdc dc(CreateCompatibleDC(nullptr));
    platform::SelectedObject selected(dc.get(), bitmap.get());
    platform::unique_hbrush brush(CreateSolidBrush(color));
    RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, brush.get());
    return bitmap;
}

TEST_F(ImageTest, APictureShowsAtItsOwnSizeOverItsFrame) {
    Frame& frame = Add<Frame>(L"Frame1", {4990, 485, 900, 900});
    frame.SetBackColor(0x00FFFF);
    Image& image = AddIn<Image>(&frame, L"Image1", {0, 0, 360, 360});
    image.SetPicture(FilledBitmap(16, 0xFF0000));
    // The picture is 16 pixels wide, so (5, 5) lies on it and (20, 20) beside it, where the frame
    // shows through. Colours are in BGR order: 0xFF0000 is blue and 0x00FFFF yellow.
    EXPECT_EQ(PixelShown(image, 5, 5), 0xFF0000u);
    EXPECT_EQ(PixelShown(image, 20, 20), 0x00FFFFu);
    EXPECT_EQ(PixelShown(frame, 40, 40), 0x00FFFFu);
}

TEST_F(ImageTest, AnInvisibleImageKeepsItsIcon) {
    Image& image = Add<Image>(L"Image2", {0, 1680, 360, 360});
    image.SetVisible(false);
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
    // LoadIconW returns a shared icon that must not be destroyed, so the owning handle gets a
    // copy.
    image.SetPicture(platform::unique_hicon(CopyIcon(icon)));
    EXPECT_NE(image.PictureIcon(), nullptr);
    EXPECT_FALSE(IsWindowVisible(image.hWnd()));
    EXPECT_EQ(image.PictureBitmap(), nullptr);
}

} // namespace
} // namespace tarvolin::forms
