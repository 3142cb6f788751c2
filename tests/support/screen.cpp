#include "tests/support/screen.h"

#include "tests/support/pixels.h"

namespace tarvolin::test {

COLORREF ScreenPixel(POINT at) {
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

std::vector<COLORREF> ScreenPixels(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<COLORREF> pixels;
    if (width <= 0 || height <= 0) return pixels;
    MemoryBitmap copy(width, height);
    HDC screen = GetDC(nullptr);
    BitBlt(copy.dc(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(copy.Pixel(x, y));
    return pixels;
}

POINT OnScreen(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    return at;
}

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

namespace {

// The centre of pixel `at` of a screen `size` pixels wide, in the 0..65535 units of an absolute move.
LONG Normalised(LONG at, int size) {
    return static_cast<LONG>((2LL * at + 1) * 32768 / size);
}

// A press and release of one button at one point. The move travels in the same batch as the press: a
// pointer put there beforehand can still be moved back by a late motion event of the window under it
// (Wine hands the X server's motion to the input queue when that window's process gets to it), and the
// press would then land wherever that motion left the pointer.
void PressAt(POINT at, DWORD down, DWORD up) {
    INPUT press[3]{};
    for (INPUT& input : press) input.type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    press[0].mi.dx = Normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
    press[0].mi.dy = Normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
    press[1].mi.dwFlags = down;
    press[2].mi.dwFlags = up;
    SendInput(3, press, sizeof(INPUT));
}

} // namespace

void ClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void RightClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

} // namespace tarvolin::test
